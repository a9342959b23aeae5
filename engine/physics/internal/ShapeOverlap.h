#pragma once
// Whether a sphere touches a shape, without Bullet's dispatcher: no collision algorithms, no
// contact manifolds and no shared pools, so overlaps allocate nothing and batch workers may test
// at once. Internal to engine/physics.

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace eng::physics {

// A sphere (world centre, radius in metres) against a convex or concave shape posed at `pose`:
// true when they touch or overlap. Compound shapes are the caller's to take apart.
bool SphereTouches(const btCollisionShape& shape, const btTransform& pose, const btVector3& center, btScalar radius);

}  // namespace eng::physics
