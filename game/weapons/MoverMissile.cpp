/*
 * Processing steers, drops or seeks a target and sets off the warhead, while PhysicsProcessing
 * turns the forward axis into velocity; the two meet in the transform's rotation. Target changes
 * here go through SetTarget, which keeps the alarms matched to the chase. OnStart resets the
 * flight's state for a reused missile.
 */
#include "game/weapons/MoverMissile.h"

#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "game/weapons/Damage.h"
#include "game/weapons/Spawning.h"
#include "game/weapons/WeaponAlarm.h"

namespace game::weapons {

void MoverMissile::SetFollowAlarm(eng::GameObject& obj, eng::GameObject& missile, bool isBeginFollow) {
  WeaponAlarm* alarm = obj.GetComponent<WeaponAlarm>();
  if (!alarm) return;
  if (isBeginFollow) alarm->StartRocketFollowPlayer(missile);
  else alarm->CancelRocketFollowPlayer(missile);
}

// A new target takes the alarm over from the old one, so no alarm outlives the chase.
void MoverMissile::SetTarget(eng::GameObject* value) {
  eng::GameObject* held = target_.get();
  // Setting the same target again ends here, so its alarm is not started twice for one chase.
  if (held == value) return;
  if (held) SetFollowAlarm(*held, gameObject(), false);
  if (value) SetFollowAlarm(*value, gameObject(), true);
  target_ = value;
}

void MoverMissile::OnStart() {
  timeCount = time().time;
  if (launchSpeed_ < 0) launchSpeed_ = Speed;
  Speed = launchSpeed_;  // a reused missile starts its flight at the template's speed again
  locked = false;
  timeToRock = 0;
  detonated_ = false;
  Despawn(gameObject(), LifeTime);
  mRigidbody = gameObject().GetComponent<eng::Rigidbody>();
}

void MoverMissile::OnDisable() {
  // Gone (or back in its pool) while following: the followed object's alarm goes down.
  if (target_) SetTarget(nullptr);
}

void MoverMissile::Processing() {
  const float now = time().time;
  // With LifeTime 5 this holds from 4.5 seconds on, in every later frame too, so detonated_ limits
  // it to one blast. Without a Damage part the missile flies on until its booked removal.
  if (!detonated_ && now >= timeCount + LifeTime - 0.5f) {
    if (Damage* warhead = gameObject().GetComponent<Damage>()) {
      detonated_ = true;
      warhead->Active();
      return;
    }
  }
  if (eng::GameObject* held = Target()) {
    const eng::Vec3 own = transform().position();
    const eng::Vec3 to = held->transform().position() - own;
    const eng::Quat desired = eng::math::LookRotation(to, eng::math::kUp);
    // Turns by a share of the remaining angle: a frame of 0.02 s with Damping 3 covers 6% of it,
    // so the turn eases off as it closes in.
    transform().SetRotation(eng::math::Slerp(transform().rotation(), desired, time().deltaTime * Damping));
    // Tested after this frame's turn. The default 0.5 is the cosine of 60 degrees, the half-angle
    // of the cone.
    if (eng::math::Dot(eng::math::Normalized(to), transform().forward()) < TargetLockDirection) SetTarget(nullptr);
  }
  if (Seeker) {
    SearchTarget();
    // Cleared after the search, so a seeker that has just lost its target looks for a new one in
    // the next frame.
    if (!Target()) locked = false;
  }
}

void MoverMissile::SearchTarget() {
  // Counts calls, not seconds, and stops one past the limit: at 41 for a DurationLock of 40.
  if (timeToRock <= DurationLock) ++timeToRock;
  if (locked || Target()) return;
  float best = 2147483648.0f;  // above any distance; not reset between tags
  const eng::Vec3 own = transform().position();
  const eng::Vec3 forward = transform().forward();
  for (const std::string& targetTag : TargetTag) {
    world().FindGameObjectsWithTag(targetTag, candidates_);
    for (eng::GameObject* candidate : candidates_) {
      const eng::Vec3 to = candidate->transform().position();
      const float dot = eng::math::Dot(eng::math::Normalized(to - own), forward);
      const float d = eng::math::Distance(own, to);
      if (dot < TargetLockDirection || d >= static_cast<float>(DistanceLock)) continue;
      if (d < best) {
        // Each nearer candidate takes over at once: distances 60, 40, 50 set the target twice and
        // end on 40. The alarm of the one passed over is started and cancelled within the search.
        SetTarget(candidate);
        best = d;
      }
      locked = true;
    }
  }
}

void MoverMissile::PhysicsProcessing() {
  if (!mRigidbody) return;
  const float step = time().fixedDeltaTime;
  eng::Random& random = eng::Random::Game();
  // Speed is a factor here: 80 with a step of 0.02 gives a velocity of 1.6 before the jitter. The
  // velocity is rebuilt on each step, so the jitter does not add up.
  eng::Vec3 velocity = transform().forward() * Speed * step;
  velocity += eng::Vec3(random.Range(-Noise.x, Noise.x), random.Range(-Noise.y, Noise.y), random.Range(-Noise.z, Noise.z));
  mRigidbody->SetVelocity(velocity);
  if (Speed < SpeedMax) Speed += SpeedMult * step;
}

}  // namespace game::weapons
