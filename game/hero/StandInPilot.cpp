/*
 * Sums one step's action codes into a move, a turn and a fire flag, then applies them in that
 * order, so a shot leaves from the new position and heading. Opposite codes cancel out.
 */
#include "game/hero/StandInPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/weapons/WeaponController.h"

namespace game {

void StandInPilot::ApplyPhysicActions(const ActionList& actions) {
  const float dt = time().fixedDeltaTime;
  eng::Transform& body = transform();
  // Dropping y before normalizing keeps the height fixed and the pace independent of the body's
  // pitch.
  const eng::Vec3 forward = eng::math::Normalized(eng::Vec3(body.forward().x, 0, body.forward().z));
  // This is forward turned a quarter to the right on the ground: (0, 0, 1) gives (1, 0, 0).
  const eng::Vec3 right(forward.z, 0, -forward.x);
  eng::Vec3 move(0.0f);
  float turn = 0;
  bool fire = false;
  for (const ActionCode code : actions) {
    switch (code) {
      case ActionCode::ForwardPressed: move += forward; break;
      case ActionCode::BackPressed: move -= forward; break;
      case ActionCode::RightPressed: move += right; break;
      case ActionCode::LeftPressed: move -= right; break;
      case ActionCode::TurnLeftPressed: turn -= 1; break;
      case ActionCode::TurnRightPressed: turn += 1; break;
      case ActionCode::WeaponFire: fire = true; break;
      default: break;
    }
  }
  body.SetPosition(body.position() + move * speed * dt);
  if (turn != 0) body.Rotate(eng::math::kUp, turn * turnRate * dt, eng::Space::World);
  if (!fire) return;
  if (auto* weapons = gameObject().GetComponentInChildren<weapons::WeaponController>()) weapons->LaunchWeapon();
}

}  // namespace game
