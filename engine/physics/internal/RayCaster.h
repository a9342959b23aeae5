#pragma once
// Casts one ray through the physics world: the broadphase walk, the filter, and the shape tests
// (balls and boxes answered exactly here, other shapes by Bullet). Reads the world only, so that
// batch workers may cast at once, each with its own scratch. Internal to engine/physics.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/internal/QueryFilter.h"
#include "engine/physics/internal/QueryScratch.h"

namespace eng::physics {

class RayCaster {
 public:
  enum class Mode { Closest, All };

  // `all`: every hit goes to scratch.hits (unsorted, a mesh may give several per collider).
  RayCaster(const btVector3& from, const btVector3& to, const QueryFilter& filter, Mode mode, QueryScratch& scratch);

  void Cast(const btDbvtBroadphase& broadphase);
  // Closest mode: the nearest hit, if any (collider null otherwise).
  const CastHit& closest() const { return closest_; }

  // For the Bullet shape tests' callbacks.
  float limit() const { return mode_ == Mode::Closest ? closest_.fraction : 1.0f; }
  void Add(ColliderState* collider, float fraction, const btVector3& normal);

 private:
  float Visit(const btBroadphaseProxy* proxy);
  void TestShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                 ColliderState* collider);

  btVector3 from_, to_;
  btTransform fromPose_, toPose_;
  float length_;
  const QueryFilter& filter_;
  Mode mode_;
  QueryScratch& scratch_;
  CastHit closest_;
};

}  // namespace eng::physics
