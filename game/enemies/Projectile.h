#pragma once
// A droid shot taken from its launcher's pool: it flies by itself, arms after one unit, stops when
// a solid collider lies within its radius or its life is over, leaves a pooled explosion (which
// carries whatever damage the shot deals) and, once its trail has died out, switches itself off
// for the pool to hand out again.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace eng {
class Collider;
class PhysicsWorld;
class Renderer;
}  // namespace eng

namespace game {

class SmallObjectPool;

class Projectile : public eng::Component {
 public:
  float speed = 10;      // units per second
  float lifeTime = 0.5f; // seconds
  float dist = 10000;    // longest flight
  float radius = 1;      // contact radius and length of the final ray
  float damageAmount = 5;  // not consulted
  float forceAmount = 5;   // not consulted
  uint32_t ignoreLayers = 0;  // layers it passes through
  eng::TemplateRef explosionPrefab;
  eng::Ref<eng::GameObject> particleEffect;  // the trail, a child that switches itself off

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  bool collided() const { return collided_; }
  float lifeDistance() const { return lifeDistance_; }
  eng::Collider* hit() const { return hit_.get(); }

 protected:
  virtual void OnEnableProjectile() {}
  virtual void Move();
  void AddFlight(float distance) { lifeDistance_ += distance; }
  float spawnTime() const { return spawnTime_; }

 private:
  void CheckContact();
  void Explode();
  eng::GameObject* TakeExplosion();

  float spawnTime_ = 0;
  float lifeDistance_ = 0;
  bool collided_ = false;
  eng::Ref<eng::Collider> hit_;
  eng::Ref<eng::Renderer> rn_;
  eng::PhysicsWorld* physics_ = nullptr;
  SmallObjectPool* explosions_ = nullptr;  // the world's pool of the explosion template
  int explosionsGeneration_ = -1;
  std::array<eng::Collider*, 16> hits_{};
  eng::RaycastHit raycast_;
};

}  // namespace game
