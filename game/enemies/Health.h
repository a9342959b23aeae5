#pragma once
// Hit points on the damage-record path (explosions, droid weapons). A body made of parts
// (ComponentHealth below it) is hurt only through its parts. The component stays disabled except
// while it regenerates; a dead Health ignores all further damage and dies once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shared/IHealth.h"

namespace eng {
class Animator;
class Material;
}  // namespace eng

namespace game {

class Health : public eng::Component, public IHealth {
 public:
  float maxHealth = 100;
  float health = 100;
  float regenerateSpeed = 0;  // hit points added per regeneration step (one a second)
  bool invincible = false;
  bool dead = false;
  bool useMaterial = false;   // flash "_DamageColor" on one material shared by the whole body

  Health();
  void Awake() override;
  void OnEnable() override;

  bool Dead() const override { return dead; }
  void SetDead(bool value) override { dead = value; }
  void OnDamage(const DamageInfo& damage) override;
  // A part below was hit (the message "OnComponentDamage").
  virtual void OnComponentDamage(const DamageInfo& damage);
  virtual void OnDeath() {}
  virtual void OnEnableComponent() {}

  bool componentBased() const { return componentBased_; }
  float lastDamageTime() const { return lastDamageTime_; }

 protected:
  void ApplyDamage(const DamageInfo& damage);

 private:
  eng::Routine Regenerate();

  bool componentBased_ = false;
  float lastDamageTime_ = -1000;
  eng::Ref<eng::Animator> animator_;
  std::shared_ptr<eng::Material> material_;
  float damageUpdateSpeed_ = 10;
  eng::RoutineId flash_ = 0;
};

}  // namespace game
