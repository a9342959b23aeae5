#include "game/hero/cameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hero/LocomotionPlayer.h"

namespace game {

void cameraFollow::Start() {
  if (Player) playerScript = Player->GetComponent<LocomotionPlayer>();
}

void cameraFollow::Update() {
  // 1. The robot's point on foot, the mech once it has control.
  if (playerScript && playerScript->switchCam && playerScript->currentMech) {
    target = playerScript->currentMech.get();
    distance = kMechDistance;
    height = kMechHeight;
  } else {
    target = playerCamPoint.get();
    distance = kRobotDistance;
    height = kRobotHeight;
  }
  if (!target) return;
  const eng::Transform& aim = target->transform();
  eng::Transform& cam = transform();
  const float dt = time().deltaTime;
  // 2.-3. Towards the point behind (or in front of) the target.
  const eng::Vec3 wanted = aim.TransformPoint({0, height, followBehind ? -distance : distance});
  cam.SetPosition(eng::math::Lerp(cam.position(), wanted, dt * damping));
  // 4.-5. Facing the target, upright to the target's up.
  const eng::Vec3 toTarget = aim.position() - cam.position();
  if (eng::math::SqrMagnitude(toTarget) < 1e-12f) return;
  const eng::Quat look = eng::math::LookRotation(toTarget, aim.up());
  cam.SetRotation(smoothRotation ? eng::math::Slerp(cam.rotation(), look, dt * rotationDamping) : look);
}

}  // namespace game
