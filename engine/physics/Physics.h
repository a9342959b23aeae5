#pragma once
// Shortcuts to the physics of the running world (World::Current()), so that game code reads
// "Physics::Raycast(...)" as scripts usually do. Each forwards to that world's PhysicsWorld;
// without a world they log an error and return nothing.

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Physics {
 public:
  // The running world's physics, or null (and an error line) when there is no world.
  static PhysicsWorld* Current();

  static std::optional<RaycastHit> Raycast(const RayQuery& ray);
  static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance = math::kInfinity,
                                           uint32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                           QueryIgnore ignore = {});
  // The same, in the out-parameter form: true and `hit` filled on a hit.
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = math::kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance = math::kInfinity,
                                            uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The allocation-free forms (PhysicsWorld documents them); 0 or nothing without a world.
  static int RaycastAll(const RayQuery& ray, std::span<RaycastHit> hits);
  static int OverlapSphere(const SphereQuery& sphere, std::span<Collider*> colliders);
  static std::optional<RaycastHit> SphereCast(const RayQuery& ray, float radius);
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static Vec3 gravity();
};

}  // namespace eng
