#pragma once
// The Bullet side of a PhysicsWorld: the dynamics world, the registered colliders and bodies,
// keeping them in step with their transforms and fields, and the collision rules.
// Internal to engine/physics.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PairCache.h"
#include "engine/physics/internal/QueryFilter.h"
#include "engine/physics/internal/QueryScratch.h"
#include "engine/physics/internal/QueryThreads.h"
#include "engine/physics/internal/State.h"

namespace eng {
class World;
}

namespace eng::physics {

// A sweep of a convex shape, for the character controller.
struct SweepHit {
  float fraction = 1.0f;  // of the swept path, 0..1
  Vec3 normal{0.0f};      // unit, facing against the motion
  Vec3 point{0.0f};
  ColliderState* collider = nullptr;
};

class BulletScene {
 public:
  explicit BulletScene(World& world);
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  World& world() const { return world_; }
  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

  // ---- membership (called by the components) ----
  void AddCollider(Collider& c);
  // `notify`: deliver exit callbacks for the contacts it had (not while it is being freed).
  void RemoveCollider(Collider& c, bool notify = true);
  void AddBody(Rigidbody& r);
  // `settle`: decide at once where its colliders go (not while it is being freed).
  void RemoveBody(Rigidbody& r, bool settle = true);

  // Joining is lazy: colliders and bodies enabled since, and colliders whose body left, find
  // their place (with the fields code set right after adding them) here, before the next step,
  // query or controller move. Cheap when nothing waits.
  void Settle();

  // ---- the step ----
  // Brings transforms, fields and structure into Bullet.
  void Sync();
  void Step(float seconds);

  // ---- rules ----
  Vec3 gravity() const { return gravity_; }
  void SetGravity(const Vec3& g);
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  void SetIgnored(ColliderState& a, ColliderState& b, bool ignore);
  static bool Ignored(const ColliderState& a, const ColliderState& b);
  // Layer matrix and ignore rules between two colliders.
  bool Allowed(const ColliderState& a, const ColliderState& b) const;
  // Whether Bullet should pair two objects at all.
  bool ShouldPair(const Participant& a, const Participant& b) const;

  // ---- queries (Queries.cpp) ----
  // They read the world only, so several threads may query at once, each with its own scratch;
  // callers Settle() first. Results as PhysicsWorld documents them.
  QueryFilter FilterFor(uint32_t mask, bool hitTriggers, const QueryIgnore& ignore) const;
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    const QueryFilter& filter, QueryScratch& scratch) const;
  int RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& filter,
                 std::span<RaycastHit> out, QueryScratch& scratch) const;
  // Returns how many colliders touch the sphere; stores the first out.size() in joining order.
  int OverlapSphere(const Vec3& center, float radius, const QueryFilter& filter, std::span<Collider*> out,
                    QueryScratch& scratch) const;
  std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                       const QueryFilter& filter, QueryScratch& scratch) const;
  // The scratch of queries made on the main thread, and the threads that answer batches.
  QueryScratch& scratch() { return scratch_; }
  QueryThreads& threads() { return threads_; }
  // Sweeps `mover`'s shape from `from` by `motion`, against solid colliders it may collide with;
  // surfaces facing away from the motion are passed through (so a mover can leave an overlap).
  SweepHit Sweep(const ColliderState& mover, const btTransform& from, const Vec3& motion);
  // How far `mover` at its current pose overlaps solid colliders: the sum of the pushes (world
  // space) that would separate them.
  Vec3 Depenetration(const ColliderState& mover);

  // MovePosition / MoveRotation: the body's simulated pose goes to the target at once, so that
  // queries before the step see where it is going, and a kinematic body takes the move's velocity.
  void PreviewMove(BodyState& b);

  // Before a character controller moves: its own shape and pose up to date, bodies complete.
  void PrepareMover(ColliderState& s);

  // ---- helpers ----
  // The world pose of a collider's shape, from its transform now.
  static btTransform ShapePose(const ColliderState& s);
  static int LayerOf(const ColliderState& s);
  void MoveOwnObject(ColliderState& s, const btTransform& pose);
  Vec3 VelocityOf(const ColliderState& s) const;  // of what the collider moves with, m/s
  Bounds BoundsOf(const ColliderState& s) const;

  const std::vector<ColliderState*>& colliders() const { return colliders_; }
  const std::vector<BodyState*>& bodies() const { return bodies_; }
  ContactTracker& contacts() { return contacts_; }

 private:
  void MarkDirty(BodyState& b);
  void Resolve(ColliderState& s);
  void RebuildDirtyBodies();
  void DetachFromBody(ColliderState& s);
  void EnsureOwnObject(ColliderState& s);
  void ConfigureOwnObject(ColliderState& s);
  void Rebuild(BodyState& b);
  void ApplyBodySettings(BodyState& b);
  void SyncBody(BodyState& b, std::vector<ColliderState*>& toResolve);
  void SyncOwn(ColliderState& s, std::vector<ColliderState*>& toResolve);
  bool ShapeChanged(ColliderState& s);
  void RefreshPairs(btCollisionObject* object);
  // Brings colliders' materials to their Bullet object: friction and bounce, and the contact
  // callback that combines them when one differs from the defaults.
  void ApplyMaterial(btCollisionObject* object);
  // Writes the layers of an object's colliders into its broadphase proxy, where queries read them.
  void StampLayers(btCollisionObject* object);
  static uint32_t LayersOf(const Participant& p);
  btCollisionObject* ObjectOf(const ColliderState& s) const;
  Rigidbody* FindBody(Collider& c) const;
  void WriteBack(BodyState& b);
  void ApplyMove(BodyState& b);
  void SetMoveVelocity(BodyState& b);

  World& world_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  // Sphere against box, both ways round: the default pairing sends these through the general
  // convex solver, which made a pile of balls on a box floor cost a third of every step.
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<PairCache> pairs_;  // outlives the broadphase, which uses it
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  std::vector<ColliderState*> colliders_;  // registered, owned by their colliders
  std::vector<BodyState*> bodies_;         // registered, owned by their rigid bodies
  std::vector<BodyState*> dirtyBodies_;
  std::vector<ColliderState*> pending_;  // unbound colliders waiting for Settle
  std::vector<ColliderState*> settling_;  // those Settle works through
  std::vector<BodyState*> rebuilding_;    // the dirty bodies being rebuilt
  std::vector<ColliderState*> leavingMembers_;  // the colliders of a body RemoveBody takes out
  std::vector<Collider*> joiningColliders_;     // those AddBody looks at
  mutable std::vector<Rigidbody*> foundBodies_;  // those FindBody looks at
  uint32_t nextSerial_ = 0;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<uint32_t, 32> layerCollides_;
  ContactTracker contacts_;
  float stepLength_ = 0.02f;
  uint64_t rebuilds_ = 0;
  QueryScratch scratch_;
  QueryThreads threads_;
};

}  // namespace eng::physics
