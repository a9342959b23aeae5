/*
 * Looks up the current world's physics afresh on each call and passes the arguments on, keeping no
 * state of its own. Current() does the lookup and logs the failure; its callers then turn null
 * into a neutral result of their own type, or do nothing. Only gravity() falls back to a real
 * value.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace eng {

PhysicsWorld* Physics::Current() {
  World* world = World::Current();
  if (!world) {
    Log::Error("Physics used with no world running: create a World first");
    return nullptr;
  }
  // The pointer is borrowed from the world. Since it is fetched again each time, a change of
  // current world needs no reset here.
  return &world->system<PhysicsWorld>();
}

std::optional<RaycastHit> Physics::Raycast(const RayQuery& ray) {
  PhysicsWorld* p = Current();
  return p ? p->Raycast(ray) : std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggerInteraction triggers, QueryIgnore ignore) {
  // The braces fill RayQuery by position, so this list must follow the order in which its fields
  // are declared.
  return Raycast(RayQuery{origin, direction, maxDistance, layerMask, triggers, ignore});
}

int Physics::RaycastAll(const RayQuery& ray, std::span<RaycastHit> hits) {
  PhysicsWorld* p = Current();
  // Zero means either no hits or no world; only the logged error tells them apart.
  return p ? p->RaycastAll(ray, hits) : 0;
}

int Physics::OverlapSphere(const SphereQuery& sphere, std::span<Collider*> colliders) {
  PhysicsWorld* p = Current();
  return p ? p->OverlapSphere(sphere, colliders) : 0;
}

std::optional<RaycastHit> Physics::SphereCast(const RayQuery& ray, float radius) {
  PhysicsWorld* p = Current();
  return p ? p->SphereCast(ray, radius) : std::nullopt;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // The float in third place selects the overload returning an optional, not this one again.
  const auto found = Raycast(origin, direction, maxDistance, layerMask, triggers);
  // On a miss `hit` keeps whatever the caller had in it, so the return value must be checked
  // first.
  if (found) hit = *found;
  return found.has_value();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current();
  return p ? p->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current();
  return p ? p->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (PhysicsWorld* p = Current()) p->IgnoreCollision(a, b, ignore);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* p = Current()) p->IgnoreLayerCollision(layerA, layerB, ignore);
}

Vec3 Physics::gravity() {
  PhysicsWorld* p = Current();
  // Matches the default gravity of a PhysicsWorld, so callers still get a usable downward pull.
  return p ? p->gravity() : Vec3(0.0f, -9.81f, 0.0f);
}

}  // namespace eng
