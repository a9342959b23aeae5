/*
 * Replaces the straight flight of the base projectile with homing. The target is chosen once, when
 * the shot is enabled, and each move then blends direction and speed towards what is wanted.
 */
#include "game/enemies/ProjectileTargetable.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace game {

void ProjectileTargetable::OnEnableProjectile() {
  dir_ = transform().forward();
  currentSpeed_ = 0;
  eng::GameObject* target = targetObject.get();
  if (!target && !targetTag.empty()) target = world().FindWithTag(targetTag);
  targetCollider_ = target ? target->GetComponent<eng::Collider>() : nullptr;
}

void ProjectileTargetable::Move() {
  eng::Collider* target = targetCollider_.get();
  if (!target) {
    Projectile::Move();
    return;
  }
  const float dt = time().deltaTime;
  const eng::Vec3 position = transform().position();
  // Swings between -0.5 and 0.5, so a noise of 2 shifts the aim point by up to one unit either
  // way.
  const float weave = eng::math::PingPong(time().time, 1.0f) - 0.5f;
  const eng::Vec3 aimPoint = target->bounds().center + transform().right() * weave * noise;
  eng::Vec3 w = aimPoint - position;
  const float m = eng::math::Magnitude(w);
  // Exactly on the aim point there is no direction to normalise, so it keeps its heading.
  w = m > 0 ? w / m : transform().forward();
  if (m < 1) w += eng::Vec3(0, -1, 0) * 0.25f;  // dip onto a close target
  const float k = eng::math::Angle(transform().forward(), w) <= 90.0f ? 2.0f : 1.0f;
  dir_ = eng::math::Slerp(dir_, w, k * dt * seekPrecision);
  transform().SetRotation(eng::math::LookRotation(dir_));
  currentSpeed_ = eng::math::Lerp(currentSpeed_, speed, dt * acceleration);
  transform().SetPosition(position + dir_ * currentSpeed_ * dt);
  // The base class arms the shot and ends its flight by this distance, so it must be reported
  // here.
  AddFlight(currentSpeed_ * dt);
}

}  // namespace game
