#include "game/enemies/TurretTurn.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/enemies/DroidReport.h"

namespace game {

void TurretTurn::Start() {
  ReportDroids();
  // The barrel pitches in its own frame (its local rotation is set below), so its resting pose is
  // kept in that frame too: the world one would add the turret's heading a second time.
  if (eng::Transform* barrel = VerticalAxis.get()) originalBarrel = barrel->localRotation();
  StartCoroutine(FindClosestTarget());
  if (EnemiesTag.empty()) eng::Log::Info("No NameEnemiesTag !");
  nextFire.resize(Weap.size(), 0.0f);
  if (eng::Transform* yaw = HorizontalAxis.get()) HorizontalAxis_v = yaw->rotation();
  original = eng::math::AngleAxis(eng::math::EulerAngles(HorizontalAxis_v).x, eng::math::kRight);
}

eng::Routine TurretTurn::FindClosestTarget() {
  while (true) {
    SearchOnce();
    co_await eng::WaitForSeconds(searchTimeDelay);
  }
}

void TurretTurn::SearchOnce() {
  TargetDistance = range * 2;
  eng::GameObject* best = nullptr;
  if (!EnemiesTag.empty()) {
    const eng::Vec3 at = transform().position();
    world().FindGameObjectsWithTag(EnemiesTag, candidates_);
    for (eng::GameObject* enemy : candidates_) {
      const float s = eng::math::SqrMagnitude(enemy->transform().position() - at);
      if (s < range && s < TargetDistance) {
        TargetDistance = s;
        best = enemy;
      }
    }
  }
  Target = best ? &best->transform() : nullptr;
}

void TurretTurn::LateUpdate() {
  const float step = SpeedTurn / 10.0f;  // per frame, whatever the frame rate
  if (!HorizontalAxis) return;
  if (eng::Transform* target = Target.get()) {
    Track(*target, step);
  } else {
    Idle(step);
  }
}

// The yaw part holds its direction and follows a turning base by at most one step a frame.
void TurretTurn::Idle(float step) {
  eng::Transform& yawPart = *HorizontalAxis;
  HorizontalAxis_v = eng::math::RotateTowards(HorizontalAxis_v, yawPart.rotation(), step);
  yawPart.SetRotation(HorizontalAxis_v);
}

void TurretTurn::Track(eng::Transform& target, float step) {
  const eng::Vec3 up = eng::math::kUp;
  eng::Transform& yawPart = *HorizontalAxis;
  eng::Transform* barrel = VerticalAxis.get();
  // 1-3: the yaw towards the target, kept within the arc around the turret's own heading.
  dirToTarget = target.position() - yawPart.position();
  dirXZ = eng::math::ProjectOnPlane(dirToTarget, up);
  forwardXZ = eng::math::ProjectOnPlane(eng::math::kForward, up);
  const float yaw = eng::math::SignedAngle(forwardXZ, dirXZ, up);
  float h = eng::math::Repeat(transform().eulerAngles().y, 360.0f);
  if (h > 180.0f) h -= 360.0f;
  const float clampedYaw = eng::math::Clamp(yaw, h - HorizontalConstraint, h + HorizontalConstraint);
  const eng::Quat qYaw = eng::math::AngleAxis(clampedYaw, up);
  // 4: the pitch, level when the target is outside the arc.
  float pitch = 0, clampedPitch = 0;
  eng::Quat qPitch = eng::math::kIdentity;
  if (yaw == clampedYaw) {
    const eng::Vec3 d2 = target.position() - (barrel ? barrel->position() : yawPart.position());
    const eng::Vec3 fwd = qYaw * eng::math::kForward;
    const eng::Vec3 right = qYaw * eng::math::kRight;
    dirYZ = eng::math::ProjectOnPlane(d2, right);
    forwardYZ = eng::math::ProjectOnPlane(fwd, right);
    pitch = eng::math::SignedAngle(forwardYZ, dirYZ, right);
    clampedPitch = eng::math::Clamp(pitch, -UpConstraint, -DownConstraint);
    qPitch = eng::math::AngleAxis(clampedPitch, eng::math::kRight);
  }
  // 5-6: turn by at most one step.
  if (!barrel || barrel == &yawPart) {
    newRotationX = qYaw * original * qPitch;
    HorizontalAxis_v = eng::math::RotateTowards(HorizontalAxis_v, newRotationX, step);
  } else {
    newRotationX = qYaw * original;
    HorizontalAxis_v = eng::math::RotateTowards(HorizontalAxis_v, newRotationX, step);
    newRotationY = originalBarrel * qPitch;
    barrel->SetLocalRotation(eng::math::RotateTowards(barrel->localRotation(), newRotationY, step));
  }
  yawPart.SetRotation(HorizontalAxis_v);
  // 7: fire once inside both limits, near enough and arrived.
  const bool arrived = eng::math::Approximately(eng::math::EulerAngles(HorizontalAxis_v), eng::math::EulerAngles(newRotationX));
  if (yaw == clampedYaw && pitch == clampedPitch && TargetDistance < 0.75f * range && arrived) FireGuns();
}

void TurretTurn::FireGuns() {
  for (size_t j = 0; j < Weap.size(); ++j) {
    if (nextFire[j] > 0) {
      nextFire[j] -= 0.01f;
      continue;
    }
    nextFire[j] = Weap[j].FireRate;
    eng::Transform* gun = Weap[j].Weapon.get();
    animatorWeap = gun ? gun->gameObject().GetComponent<eng::Animator>() : nullptr;
    if (eng::Animator* a = animatorWeap.get()) a->SetBool("Fire", true);
  }
}

}  // namespace game
