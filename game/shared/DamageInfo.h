#pragma once
// The record the droid-combat damage path carries: what kind of damage, how much, where it hit and
// where it came from. Dealers build one and hand it to the receiver's IHealth::OnDamage; a
// receiver that wants to keep it copies it.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace eng {
class GameObject;
}

namespace game {

enum class DamageType : int32_t { None = 0, Melee = 1, Bullet = 2, Laser = 3, Explosion = 4 };

class DamageInfo {
 public:
  DamageType type = DamageType::None;
  float amount = 0;                               // hit points to remove
  eng::Vec3 point{0.0f};                          // world position of the hit
  eng::Vec3 normal{0.0f, 0.0f, 1.0f};             // surface normal at the hit
  eng::Vec3 direction{0.0f, -1.0f, 0.0f};         // where the damage comes from
  eng::Ref<eng::GameObject> instigator;           // the attacker, or none

  explicit DamageInfo(float amount);
  DamageInfo(DamageType type, float amount);
  DamageInfo(DamageType type, float amount, const eng::Vec3& fromDirection);
  DamageInfo(DamageType type, float amount, const eng::Vec3& fromDirection, const eng::RaycastHit& hitInfo);
  DamageInfo(DamageType type, float amount, const eng::Vec3& fromDirection, const eng::RaycastHit& hitInfo,
             eng::GameObject* attacker);
};

}  // namespace game
