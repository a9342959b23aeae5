#pragma once
// A homing droid shot: it accelerates from rest and steers towards its target's collider with a
// sideways weave, turning twice as fast while the target is ahead. Without a target it flies
// straight.

#include <string>

#include "engine/core/Ref.h"
#include "game/enemies/Projectile.h"

namespace game {

class ProjectileTargetable : public Projectile {
 public:
  float acceleration = 1;
  float seekPrecision = 1.3f;
  float noise = 0;  // sideways weave amplitude
  float effectRadius = 5, effectDamage = 5, effectForce = 5;  // not consulted
  eng::Ref<eng::GameObject> targetObject;
  // When no target object is set: the object with this tag when the shot is fired ("" for none).
  std::string targetTag;

  const eng::Vec3& dir() const { return dir_; }
  float currentSpeed() const { return currentSpeed_; }

 protected:
  void OnEnableProjectile() override;
  void Move() override;

 private:
  eng::Vec3 dir_{0, 0, 1};
  eng::Ref<eng::Collider> targetCollider_;
  float currentSpeed_ = 0;
};

}  // namespace game
