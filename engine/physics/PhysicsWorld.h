#pragma once
// The physics of one world: simulation, contacts and queries. Obtain it with
// world.system<PhysicsWorld>(); colliders and rigid bodies register with it themselves.
//
// Each physics step (World.h, frame step 3, after FixedUpdate) it:
//   1. picks up what code changed: transforms moved (teleports), body and collider fields,
//      layers, MovePosition targets;
//   2. advances the simulation by exactly one fixed step (time().fixedDeltaTime);
//   3. writes the poses of moving bodies back to their transforms;
//   4. reports contacts: OnTriggerEnter, OnTriggerStay, OnTriggerExit, then OnCollisionEnter,
//      OnCollisionStay, OnCollisionExit; within each kind pairs go in the order their colliders
//      joined the world, and within a pair the earlier collider's side hears first.
// Events are gathered during the step and delivered after it, so receivers may move, disable or
// destroy anything. Contacts are those found at the start of the step's motion, so a new contact
// is reported one step after the shapes first touch.
//
// Who hears what: trigger events need a rigid body or character controller on at least one side;
// collision events need a non-kinematic rigid body on at least one side. Disabling, deactivating
// or destroying a collider ends its contacts at once with exit callbacks (no contact points).
//
// Queries (ray casts, overlaps, sphere casts) see colliders as they were at the last physics step
// (poses and fields), plus any collider enabled since and the targets of MovePosition and
// MoveRotation; SyncTransforms() brings moved transforms and changed fields in first when that
// matters. A collider whose object changed layer since is not reported on its old layer, and is
// seen on its new one from the next step (or SyncTransforms()). Queries allocate nothing: results
// go to the caller's storage (the forms returning a std::vector allocate that vector only).
// Same scene, same inputs, same build: bit-identical results.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class World;

namespace physics {
class BulletScene;
struct Internals;
}  // namespace physics

class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  int order() const override { return system_order::kPhysics; }
  void FixedStep(World& world) override;

  // ---- settings ----
  Vec3 gravity() const;  // m/s^2, default (0, -9.81, 0)
  void SetGravity(const Vec3& g);
  bool queriesHitTriggers = true;  // what QueryTriggerInteraction::UseGlobal means

  // ---- queries ----
  // The nearest collider along the ray (direction need not be unit length), if any. A ray that
  // starts inside a collider does not hit that collider.
  std::optional<RaycastHit> Raycast(const RayQuery& ray);
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = math::kInfinity,
                                    uint32_t layerMask = kDefaultRaycastLayers,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                    QueryIgnore ignore = {});
  // Every collider along the ray, one hit each, nearest first, into `hits`. Returns how many were
  // stored: the nearest hits.size() when there are more.
  int RaycastAll(const RayQuery& ray, std::span<RaycastHit> hits);
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = math::kInfinity,
                                     uint32_t layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The colliders touching or inside the sphere, in the order they joined the world, into
  // `colliders`. Returns how many touch it; the first colliders.size() of them are stored.
  int OverlapSphere(const SphereQuery& sphere, std::span<Collider*> colliders);
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool CheckSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The first collider a sphere of `radius` meets when swept from `ray.origin` along the ray:
  // `distance` is how far its centre travels, `point` where it touches. Colliders the sphere
  // overlaps at its start are passed through, as a ray passes out of a collider it starts in.
  std::optional<RaycastHit> SphereCast(const RayQuery& ray, float radius);

  // ---- batched queries ----
  // Many queries answered together on the query threads: results[i] is what Raycast(rays[i])
  // gives, bit for bit, whichever thread answered it. `results` must be as long as `rays` (only
  // as many rays as there are results are answered, with an error line).
  void RaycastBatch(std::span<const RayQuery> rays, std::span<std::optional<RaycastHit>> results);
  // Sphere i writes the colliders it touches, in joining order, to its own slice of `colliders`:
  // [i * n, (i + 1) * n) with n = colliders.size() / spheres.size(); counts[i] says how many it
  // stored and how many it found (OverlapSphere's count). `counts` must be as long as `spheres`.
  void OverlapSphereBatch(std::span<const SphereQuery> spheres, std::span<Collider*> colliders,
                          std::span<OverlapCount> counts);
  // Threads that batches run on, the calling one included. Default: the machine's cores (one on
  // a one-core machine), at most 16. Small batches run on the calling thread alone.
  int queryThreads() const;
  void SetQueryThreads(int threads);

  // ---- collision rules ----
  // Stops (or restores) contacts between two colliders; both must be in the physics world. The
  // rule lasts until one of them leaves the world. Queries are not affected.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
  // The collision matrix between layers (all pairs collide by default).
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Brings moved transforms and changed fields into the physics world now, for queries that must
  // see them before the next step.
  void SyncTransforms();

  // ---- for tools, tests and benchmarks ----
  int colliderCount() const;
  int bodyCount() const;
  int contactPairCount() const;  // touching collider pairs after the last step

 private:
  friend struct physics::Internals;
  std::unique_ptr<physics::BulletScene> scene_;
};

}  // namespace eng
