/*
 * Answers whether a sphere touches one posed shape, choosing the cheapest test that fits the
 * shape's type. Spheres, boxes and capsules compare a squared distance with a squared reach; other
 * convex shapes go through Bullet's GJK solver, and concave ones have their nearby triangles
 * tested one by one. Exact contact counts as touching throughout. Working state lives on the stack
 * of the call, so calls share nothing through this code.
 */
#include "engine/physics/internal/ShapeOverlap.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace eng::physics {

namespace {

// The point of triangle abc nearest to p (Ericson, Real-Time Collision Detection, 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
  // The dot products place p against the corners and edges. Corners and edges are tried first and
  // return early, so the last line is reached only when p lies over the face.
  const btVector3 ab = b - a, ac = c - a, ap = p - a;
  const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const btVector3 bp = p - b;
  const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  // `vc`, `vb` and `va` are the unscaled weights of c, b and a; one at or below zero puts p on the
  // outer side of the opposite edge. With a (0,0,0), b (4,0,0), c (0,4,0) and p (2,-1,0), vc is
  // -64 and the edge fraction 8 / 16, giving (2,0,0).
  const btScalar vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const btVector3 cp = p - c;
  const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const btScalar vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const btScalar va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Dividing by the sum makes the weights add up to 1. For the same triangle and p (1,1,5) they
  // are 128, 64 and 64, so the result is (1,1,0).
  const btScalar denom = 1 / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

// Collects a yes or no over the triangles Bullet hands in. The centre must be in the shape's own
// frame, as the triangles are. The callback cannot end the walk, so after the first touch it
// merely skips the arithmetic.
class TriangleNearSphere : public btTriangleCallback {
 public:
  TriangleNearSphere(const btVector3& center, btScalar radius) : center_(center), radius2_(radius * radius) {}
  void processTriangle(btVector3* t, int, int) override {
    if (!touches && (ClosestOnTriangle(center_, t[0], t[1], t[2]) - center_).length2() <= radius2_) touches = true;
  }
  bool touches = false;

 private:
  btVector3 center_;
  btScalar radius2_;
};

bool SphereTouchesConvex(const btConvexShape& shape, const btTransform& pose, const btVector3& center,
                         btScalar radius) {
  btSphereShape sphere(std::max(radius, btScalar(1e-4)));
  btVoronoiSimplexSolver simplex;
  // GJK alone measures separated shapes; this solver supplies the depth once they overlap deeply.
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector detector(&sphere, &shape, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA.setIdentity();
  input.m_transformA.setOrigin(center);
  input.m_transformB = pose;
  btPointCollector result;
  detector.getClosestPoints(input, result, nullptr);
  // The distance is negative when the shapes overlap. No result means no contact was found, and
  // `m_distance` then says nothing.
  return result.m_hasResult && result.m_distance <= 0;
}

}  // namespace

bool SphereTouches(const btCollisionShape& shape, const btTransform& pose, const btVector3& center, btScalar radius) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
      return (center - pose.getOrigin()).length2() <= reach * reach;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      const btVector3 local = pose.invXform(center);
      // Clamping the centre to the box gives the nearest point. A centre inside stays put, so its
      // distance is 0. With half extents of 1, a centre at (1.5, 0, 0) and radius 0.5, 0.25 meets
      // 0.25 and counts as touching.
      btVector3 nearest = local;
      nearest.setMax(-half);
      nearest.setMin(half);
      return (nearest - local).length2() <= radius * radius;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btVector3 local = pose.invXform(center);
      btVector3 nearest(0, 0, 0);
      const int axis = capsule.getUpAxis();
      // The nearest point lies on the capsule's centre line, whose half height leaves out the
      // caps; the capsule's radius is added to the reach instead.
      nearest[axis] = std::clamp(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
      const btScalar reach = radius + capsule.getRadius();
      return (nearest - local).length2() <= reach * reach;
    }
    default: break;
  }
  if (shape.isConvex()) return SphereTouchesConvex(static_cast<const btConvexShape&>(shape), pose, center, radius);
  if (shape.isConcave()) {
    const btVector3 local = pose.invXform(center);
    const btVector3 reach(radius, radius, radius);
    TriangleNearSphere near(local, radius);
    // The box around the sphere only narrows the candidates; a triangle may meet the box and still
    // miss the sphere, so the callback measures each.
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&near, local - reach, local + reach);
    return near.touches;
  }
  // Compound shapes end here, neither convex nor concave to Bullet, and count as not touching.
  return false;
}

}  // namespace eng::physics
