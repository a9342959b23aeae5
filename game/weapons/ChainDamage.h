#pragma once
// A warhead that, when fired, sends chained projectiles after the targets ahead of it: each one
// to a target nearer than every earlier candidate of its tag, at most NumberChain + 1 in all.

#include "game/weapons/BaseWeapon.h"

namespace game::weapons {

class ChainDamage : public DamageBase {
 public:
  eng::TemplateRef ChainObject;  // the chained projectile
  int NumberChain = 5;
  int Distance = 100;            // scene units
  float Direction = 0.5f;        // least dot product between the forward axis and a target's direction

  void Initialize() override;
};

}  // namespace game::weapons
