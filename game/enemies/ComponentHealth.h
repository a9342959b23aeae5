#pragma once
// A damageable part of a larger body: takes its own hits and passes them (except explosions, which
// reach the body directly) up to the body's Health as "OnComponentDamage".

#include <memory>

#include "engine/core/Component.h"
#include "game/shared/IHealth.h"

namespace eng {
class Material;
}

namespace game {

class ComponentHealth : public eng::Component, public IHealth {
 public:
  float maxHealth = 100;
  float health = 100;
  bool useMaterial = false;

  void Awake() override;
  bool Dead() const override { return health <= 0; }
  void SetDead(bool value) override { health = value ? 0.0f : 100.0f; }
  void OnDamage(const DamageInfo& damage) override;

 private:
  std::shared_ptr<eng::Material> material_;
  float damageUpdateSpeed_ = 10;
  eng::RoutineId flash_ = 0;
};

}  // namespace game
