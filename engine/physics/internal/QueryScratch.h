#pragma once
// Storage a query works in, reused from query to query so that a steady stream of queries
// allocates nothing: the broadphase walk's stack and the candidate lists. The physics world owns
// one for queries made on the main thread; each batch worker owns its own. Internal to
// engine/physics.

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btVector3.h>

namespace eng::physics {

struct ColliderState;

// One hit of a ray (or a swept sphere) on a collider, as a fraction of the cast's length.
struct CastHit {
  ColliderState* collider = nullptr;
  float fraction = 1.0f;
  btVector3 normal{0, 0, 0};  // world space, not yet turned to face the cast
  btVector3 point{0, 0, 0};   // swept spheres only: the touching point
};

struct QueryScratch {
  QueryScratch() {
    stack.resize(btDbvt::DOUBLE_STACKSIZE);
    hits.reserve(64);
    found.reserve(64);
    seen.reserve(64);
  }
  btAlignedObjectArray<const btDbvtNode*> stack;
  std::vector<CastHit> hits;               // every hit of a ray, for RaycastAll
  std::vector<ColliderState*> found;       // colliders in an overlap
  std::vector<const ColliderState*> seen;  // one hit per collider
};

}  // namespace eng::physics
