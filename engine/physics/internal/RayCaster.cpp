#include "engine/physics/internal/RayCaster.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/BroadphaseWalk.h"

namespace eng::physics {

namespace {

// Where a ray from `from` along `delta` first enters a sphere, as a fraction of `delta`, with the
// surface normal there; nothing when it misses. Worked in doubles from the point of closest
// approach, so a small ball far down a long ray keeps millimetre precision. Only for rays that
// start outside the ball (the caller leaves the inside case to Bullet).
std::optional<std::pair<float, btVector3>> RayEntersSphere(const btVector3& from, const btVector3& delta,
                                                           const btVector3& center, double radius) {
  const double len = std::sqrt(double(delta.x()) * delta.x() + double(delta.y()) * delta.y() +
                               double(delta.z()) * delta.z());
  if (!(len > 0.0)) return std::nullopt;
  const double u[3] = {delta.x() / len, delta.y() / len, delta.z() / len};
  const double m[3] = {double(from.x()) - center.x(), double(from.y()) - center.y(), double(from.z()) - center.z()};
  const double along = -(m[0] * u[0] + m[1] * u[1] + m[2] * u[2]);  // to the closest approach
  const double q[3] = {m[0] + along * u[0], m[1] + along * u[1], m[2] + along * u[2]};
  const double half2 = radius * radius - (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
  if (half2 < 0.0) return std::nullopt;
  const double t = along - std::sqrt(half2);
  if (t < 0.0 || t > len) return std::nullopt;
  const btVector3 normal(static_cast<float>((m[0] + t * u[0]) / radius), static_cast<float>((m[1] + t * u[1]) / radius),
                         static_cast<float>((m[2] + t * u[2]) / radius));
  return std::make_pair(static_cast<float>(t / len), normal.normalized());
}

// Where a ray from `from` along `delta` first enters a box (half extents `half`, posed by
// `pose`), as for RayEntersSphere; nothing when it misses or starts inside.
std::optional<std::pair<float, btVector3>> RayEntersBox(const btVector3& from, const btVector3& delta,
                                                        const btTransform& pose, const btVector3& half) {
  const btMatrix3x3& basis = pose.getBasis();
  const btVector3 start = (from - pose.getOrigin()) * basis;  // into the box's frame
  const btVector3 step = delta * basis;
  double enter = -1.0, leave = 1.0;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    const double s = start[i], d = step[i], h = half[i];
    if (d == 0.0) {
      if (s < -h || s > h) return std::nullopt;
      continue;
    }
    double t0 = (-h - s) / d, t1 = (h - s) / d;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  if (enterAxis < 0 || enter < 0.0) return std::nullopt;
  btVector3 local(0, 0, 0);
  local[enterAxis] = step[enterAxis] > 0.0f ? -1.0f : 1.0f;
  return std::make_pair(static_cast<float>(enter), basis * local);
}

// Hands Bullet's hits on one shape to the caster, as hits on a collider known beforehand (null:
// the collider of the hit's compound child or mesh part).
class ShapeHits : public btCollisionWorld::RayResultCallback {
 public:
  ShapeHits(RayCaster& caster, ColliderState* collider) : caster_(caster), collider_(collider) {
    m_closestHitFraction = caster.limit();
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderState* c = collider_;
    if (!c) c = ColliderOf(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    caster_.Add(c, r.m_hitFraction, n);
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = caster_.limit();
    return m_closestHitFraction;
  }

 private:
  RayCaster& caster_;
  ColliderState* collider_;
};

}  // namespace

RayCaster::RayCaster(const btVector3& from, const btVector3& to, const QueryFilter& filter, Mode mode,
                     QueryScratch& scratch)
    : from_(from), to_(to), length_((to - from).length()), filter_(filter), mode_(mode), scratch_(scratch) {
  fromPose_.setIdentity();
  fromPose_.setOrigin(from);
  toPose_.setIdentity();
  toPose_.setOrigin(to);
  scratch_.hits.clear();
}

void RayCaster::Cast(const btDbvtBroadphase& broadphase) {
  const btVector3 none(0, 0, 0);
  WalkSegment(broadphase, from_, to_, none, none, scratch_.stack,
              [this](const btBroadphaseProxy* proxy) { return Visit(proxy); });
}

void RayCaster::Add(ColliderState* collider, float fraction, const btVector3& normal) {
  if (!filter_.Accept(collider) || !filter_.Confirm(*collider)) return;
  if (mode_ == Mode::All) {
    scratch_.hits.push_back({collider, fraction, normal, btVector3(0, 0, 0)});
  } else if (!closest_.collider || fraction < closest_.fraction) {
    closest_ = {collider, fraction, normal, btVector3(0, 0, 0)};
  }
}

float RayCaster::Visit(const btBroadphaseProxy* proxy) {
  if (filter_.MayAccept(proxy)) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    ForEachPart(object, filter_, [&](ColliderState* c, const btCollisionShape& shape, const btTransform& pose, int child) {
      // A compound's part is tried only when the ray crosses its own box.
      if (child >= 0) {
        btVector3 lo, hi, normal;
        btScalar param = 1;
        shape.getAabb(pose, lo, hi);
        if (!btRayAabb(from_, to_, lo, hi, param, normal)) return;
      }
      TestShape(object, shape, pose, c);
    });
  }
  // Boxes beyond the nearest hit cannot hold a nearer one (with a hair of slack for rounding).
  return mode_ == Mode::Closest && closest_.collider ? closest_.fraction * length_ * 1.000001f + 1e-6f
                                                     : length_ + 1.0f;
}

void RayCaster::TestShape(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                          ColliderState* collider) {
  const float limit = this->limit();
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const double radius = static_cast<const btSphereShape&>(shape).getRadius();
    if (double((pose.getOrigin() - from_).length2()) > radius * radius) {
      const auto hit = RayEntersSphere(from_, to_ - from_, pose.getOrigin(), radius);
      if (hit && hit->first < limit) Add(collider, hit->first, hit->second);
      return;
    }
  }
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // Bullet casts against the box's full size, margin included.
    const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    const btVector3 start = (from_ - pose.getOrigin()) * pose.getBasis();
    if (std::fabs(start.x()) > half.x() || std::fabs(start.y()) > half.y() || std::fabs(start.z()) > half.z()) {
      const auto hit = RayEntersBox(from_, to_ - from_, pose, half);
      if (hit && hit->first < limit) Add(collider, hit->first, hit->second);
      return;
    }
  }
  ShapeHits hits(*this, collider);
  btCollisionWorld::rayTestSingle(fromPose_, toPose_, const_cast<btCollisionObject*>(&object), &shape, pose, hits);
}

}  // namespace eng::physics
