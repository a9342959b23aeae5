#pragma once
// Anything that takes damage records (the droids' health components). Found on a hit
// collider's object like a component.

#include "game/shared/DamageInfo.h"

namespace game {

class IHealth {
 public:
  virtual ~IHealth() = default;
  virtual bool Dead() const = 0;
  virtual void SetDead(bool dead) = 0;
  virtual void OnDamage(const DamageInfo& damage) = 0;
};

}  // namespace game
