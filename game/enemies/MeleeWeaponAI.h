#pragma once
// A droid's melee blow: in range when the target is near enough and can be hurt; each blow lands
// at most once per damageInterval, whatever the cooldown of the swing.

#include "game/enemies/WeaponAI.h"

namespace eng {
class GameObject;
}

namespace game {

class MeleeWeaponAI : public WeaponAI {
 public:
  float damage = 10;
  float damageInterval = 1;  // seconds between blows

  bool IsInRange(eng::Transform& target) override;
  void Fire() override;
  float lastDamage() const { return lastDamage_; }

 private:
  eng::Ref<eng::GameObject> health_;  // the target found by the last range test
  float lastDamage_ = 0;
};

}  // namespace game
