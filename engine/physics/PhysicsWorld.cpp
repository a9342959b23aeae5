#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/services/Log.h"

namespace eng {

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<physics::BulletScene>(world)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(World& world) { scene_->Step(world.time().fixedDeltaTime); }

Vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::SetGravity(const Vec3& g) { scene_->SetGravity(g); }

namespace {
bool HitsTriggers(QueryTriggerInteraction q, bool global) {
  return q == QueryTriggerInteraction::UseGlobal ? global : q == QueryTriggerInteraction::Collide;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggerInteraction triggers) {
  return scene_->Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers, queriesHitTriggers));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
  return scene_->RaycastAll(origin, direction, maxDistance, layerMask, HitsTriggers(triggers, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  return scene_->OverlapSphere(center, radius, layerMask, HitsTriggers(triggers, queriesHitTriggers));
}

bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers) {
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  physics::ColliderState* sa = physics::Internals::State(a);
  physics::ColliderState* sb = physics::Internals::State(b);
  if (!sa || !sb) {
    Log::Warning("IgnoreCollision between \"" + a.gameObject().name + "\" and \"" + b.gameObject().name +
                 "\" has no effect: both colliders must be enabled on active objects");
    return;
  }
  scene_->SetIgnored(*sa, *sb, ignore);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  const physics::ColliderState* sa = physics::Internals::State(a);
  const physics::ColliderState* sb = physics::Internals::State(b);
  return sa && sb && physics::BulletScene::Ignored(*sa, *sb);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  scene_->SetLayersCollide(layerA, layerB, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return !scene_->LayersCollide(layerA, layerB);
}

void PhysicsWorld::SyncTransforms() { scene_->Sync(); }

int PhysicsWorld::colliderCount() const { return static_cast<int>(scene_->colliders().size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(scene_->bodies().size()); }
int PhysicsWorld::contactPairCount() const { return scene_->contacts().pairCount(); }

}  // namespace eng
