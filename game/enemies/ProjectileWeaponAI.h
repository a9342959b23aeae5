#pragma once
// A droid gun that fires pooled projectiles from its spawn positions in turn, after a short delay
// behind its muzzle flash.

#include <vector>

#include "engine/core/TemplateRegistry.h"
#include "game/enemies/SmallObjectPool.h"
#include "game/enemies/WeaponAI.h"

namespace game {

class ProjectileWeaponAI : public WeaponAI {
 public:
  static constexpr int kPoolSize = 10;

  eng::TemplateRef projectilePrefab;
  SmallObjectPool projectiles;  // made at creation
  std::vector<TransformRef> spawnPositions;
  eng::Ref<eng::GameObject> muzzle;  // optional flash
  float projectileDelay = 0.3f;      // seconds from the flash to the shot

  void OnAwake() override;
  bool CanFire() const override { return !isFiring() && cooledDown(); }
  int next() const { return _next; }

 protected:
  void StartFireSequence() override;
  bool StepFireSequence() override;

 private:
  void Launch();
  int _next = 0;
  float launchAt_ = 0;
  bool warned_ = false;
};

}  // namespace game
