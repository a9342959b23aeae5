#include "game/hero/cameraFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/LocomotionPlayer.h"

namespace game {

void cameraFollow::Start() { FindPlayer(); }

void cameraFollow::FindPlayer() {
  // A level's robot is spawned when the level starts: until the scene names one, the camera
  // follows whatever robot is tagged "Player", and its point "CamPoint".
  if (!Player) {
    world().FindGameObjectsWithTag("Player", found_);  // into a kept list: no allocation per frame
    for (eng::GameObject* hero : found_) {
      if (hero->GetComponent<LocomotionPlayer>()) Player = hero;
    }
  }
  if (!Player) return;
  playerScript = Player->GetComponent<LocomotionPlayer>();
  if (!playerCamPoint) {
    if (eng::Transform* point = Player->transform().Find(kCamPointName)) playerCamPoint = &point->gameObject();
  }
}

void cameraFollow::Update() {
  if (!Player || !playerScript) FindPlayer();
  if (!Player) playerScript = nullptr;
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
