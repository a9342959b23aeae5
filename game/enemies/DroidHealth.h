#pragma once
// A droid's hit points: hits count only while the brain is ready (a sleeping, offline or powering
// droid takes none), a hit it survives alerts the brain, and at death the droid is swapped for
// its burning debris.

#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "game/enemies/Health.h"

namespace game {

class AI;

class DroidHealth : public Health {
 public:
  eng::TemplateRef debris;  // must carry a DroidDestroyer

  DroidHealth();
  // The hero's warheads hurt by the message "ApplyDamage": taken as a bullet's record.
  void ApplyDamage(int amount);
  void OnDamage(const DamageInfo& damage) override;
  void OnDeath() override;
  AI* ai();

 private:
  eng::Ref<AI> _ai;
};

}  // namespace game
