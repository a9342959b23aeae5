#pragma once
// A droid gatling: each burst fires every barrel once as a ray with a little spread, hurting what
// it hits and leaving a pooled hit effect, under a flickering light.

#include <vector>

#include "engine/core/TemplateRegistry.h"
#include "engine/physics/RaycastHit.h"
#include "game/enemies/SmallObjectPool.h"
#include "game/enemies/WeaponAI.h"
#include "game/shared/DamageInfo.h"

namespace eng {
class Light;
class ParticleSystem;
class PhysicsWorld;
}  // namespace eng

namespace game {

struct GunBarrel {
  TransformRef barrel;
  float offset = 0;
  eng::Ref<eng::ParticleSystem> muzzle{};
  eng::Ref<eng::ParticleSystem> smoke{};
  eng::Ref<eng::ParticleSystem> shells{};  // found under the muzzle at creation
  eng::RaycastHit hit{};
  DamageInfo damage{DamageType::Bullet, 0};
};

class GatlingWeaponAI : public WeaponAI {
 public:
  static constexpr int kHitPoolSize = 20;

  float damagePerShot = 1;
  float offset = 0.01f;  // spread
  eng::TemplateRef hitParticles;
  eng::Ref<eng::Light> fireLight;
  std::vector<GunBarrel> barrels;
  SmallObjectPool hits;

  void OnAwake() override;

 protected:
  void StartFireSequence() override;
  bool StepFireSequence() override;

 private:
  void Shoot(GunBarrel& barrel);
  int stage_ = 0;
  float stageDue_ = 0;
  eng::PhysicsWorld* physics_ = nullptr;
};

}  // namespace game
