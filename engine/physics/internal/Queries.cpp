// Ray casts, sphere overlaps and the character controller's sweeps.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"

namespace eng::physics {

namespace {

struct QueryFilter {
  uint32_t mask = kAllLayers;
  bool triggers = true;
  const ColliderState* exclude = nullptr;

  bool Accept(const ColliderState* c) const {
    return c && c != exclude && (triggers || !c->trigger()) && ((mask >> BulletScene::LayerOf(*c)) & 1u);
  }
  // Cheap early test per Bullet object; compound bodies are judged per child later.
  bool MayAccept(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Participant*>(object->getUserPointer());
    if (!p) return false;
    if (p->kind == Participant::Kind::Collider) return Accept(static_cast<const ColliderState*>(p));
    const auto* body = static_cast<const BodyState*>(p);
    if (body->solids.empty()) return false;
    return body->compoundShape() || Accept(body->solids.front());
  }
};

RaycastHit MakeHit(const ColliderState& c, const Vec3& point, const Vec3& normal, float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = c.collider;
  hit.rigidbody = c.attached;
  hit.transform = c.attached ? &c.attached->transform() : &c.collider->transform();
  return hit;
}

// One candidate hit of a ray, as Bullet reports it.
struct RayCandidate {
  ColliderState* collider;
  float fraction;
  Vec3 normal;
};

class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const QueryFilter& filter, bool all) : filter_(filter), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayAccept(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = ColliderOf(r.m_collisionObject, child);
    if (!filter_.Accept(c)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({c, r.m_hitFraction, ToVec3(n)});
    m_collisionObject = r.m_collisionObject;
    if (!all_) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }

  std::vector<RayCandidate> hits;

 private:
  QueryFilter filter_;
  bool all_;
};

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

// Walks the objects whose boxes a ray crosses, as Bullet's own ray test does, but answers balls
// itself: Bullet casts against every shape with its general convex solver, which made a ray
// through a pile of balls cost microseconds. Everything else still goes to Bullet.
class RayWalk : public btBroadphaseRayCallback {
 public:
  RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
      : from_(from), to_(to), result_(result) {
    fromPose_.setIdentity();
    fromPose_.setOrigin(from);
    toPose_.setIdentity();
    toPose_.setOrigin(to);
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result_.m_closestHitFraction == 0.0f) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      const double radius = static_cast<const btSphereShape*>(shape)->getRadius();
      const btVector3 toCenter = pose.getOrigin() - from_;
      if (double(toCenter.length2()) > radius * radius) {
        const auto hit = RayEntersSphere(from_, to_ - from_, pose.getOrigin(), radius);
        if (hit && hit->first < result_.m_closestHitFraction) {
          btCollisionWorld::LocalRayResult local(object, nullptr, hit->second, hit->first);
          result_.addSingleResult(local, true);
        }
        return true;
      }
    }
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      // Bullet casts against the box's full size, margin included.
      const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      const btVector3 start = (from_ - pose.getOrigin()) * pose.getBasis();
      if (std::fabs(start.x()) > half.x() || std::fabs(start.y()) > half.y() || std::fabs(start.z()) > half.z()) {
        const auto hit = RayEntersBox(from_, to_ - from_, pose, half);
        if (hit && hit->first < result_.m_closestHitFraction) {
          btCollisionWorld::LocalRayResult local(object, nullptr, hit->second, hit->first);
          result_.addSingleResult(local, true);
        }
        return true;
      }
    }
    btCollisionWorld::rayTestSingle(fromPose_, toPose_, object, shape, pose, result_);
    return true;
  }

 private:
  btVector3 from_, to_;
  btTransform fromPose_, toPose_;
  btCollisionWorld::RayResultCallback& result_;
};

// The length a ray needs to cross everything in the world, so that "infinitely long" rays keep
// their precision.
float UsefulLength(btDiscreteDynamicsWorld& world, const Vec3& origin, float maxDistance) {
  btVector3 lo, hi;
  world.getBroadphase()->getBroadphaseAabb(lo, hi);
  const Vec3 a = ToVec3(lo), b = ToVec3(hi);
  float far = 0.0f;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? a.x : b.x, (i & 2) ? a.y : b.y, (i & 4) ? a.z : b.z);
    far = std::max(far, math::Distance(origin, corner));
  }
  return std::min(maxDistance, far + 1.0f);
}

std::vector<RayCandidate> CastRay(btDiscreteDynamicsWorld& world, const Vec3& origin, const Vec3& direction,
                                  float maxDistance, const QueryFilter& filter, bool all, float& length, Vec3& unit) {
  unit = math::Normalized(direction);
  if (unit == Vec3(0.0f) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) return {};
  length = UsefulLength(world, origin, maxDistance);
  if (!(length > 0.0f)) return {};
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + unit * length);
  RayCollector collector(filter, all);
  RayWalk walk(from, to, collector);
  world.getBroadphase()->rayTest(from, to, walk);
  return std::move(collector.hits);
}

Vec3 FacingRay(Vec3 normal, const Vec3& direction) {
  normal = math::Normalized(normal);
  return math::Dot(normal, direction) > 0.0f ? -normal : normal;
}

}  // namespace

std::optional<RaycastHit> BulletScene::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                               uint32_t mask, bool hitTriggers, const ColliderState* exclude) {
  Settle();
  float length = 0;
  Vec3 unit;
  const auto hits =
      CastRay(*dynamics_, origin, direction, maxDistance, {mask, hitTriggers, exclude}, false, length, unit);
  const RayCandidate* best = nullptr;
  for (const RayCandidate& h : hits) {
    if (!best || h.fraction < best->fraction) best = &h;
  }
  if (!best) return std::nullopt;
  const float distance = best->fraction * length;
  return MakeHit(*best->collider, origin + unit * distance, FacingRay(best->normal, unit), distance);
}

std::vector<RaycastHit> BulletScene::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t mask, bool hitTriggers) {
  Settle();
  float length = 0;
  Vec3 unit;
  auto hits = CastRay(*dynamics_, origin, direction, maxDistance, {mask, hitTriggers}, true, length, unit);
  // One hit per collider (a mesh can be crossed twice), nearest first.
  std::sort(hits.begin(), hits.end(), [](const RayCandidate& a, const RayCandidate& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
  });
  std::vector<RaycastHit> out;
  std::vector<const ColliderState*> seen;
  for (const RayCandidate& h : hits) {
    if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
    seen.push_back(h.collider);
    const float distance = h.fraction * length;
    out.push_back(MakeHit(*h.collider, origin + unit * distance, FacingRay(h.normal, unit), distance));
  }
  return out;
}

namespace {

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe) : filter_(filter), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayAccept(proxy); }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0.0f) return 0;
    const bool firstIsProbe = w0->getCollisionObject() == &probe_;
    const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
    ColliderState* c = ColliderOf(other->getCollisionObject(), firstIsProbe ? index1 : index0);
    if (filter_.Accept(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }

  std::vector<ColliderState*> found;

 private:
  QueryFilter filter_;
  const btCollisionObject& probe_;
};

}  // namespace

std::vector<Collider*> BulletScene::OverlapSphere(const Vec3& center, float radius, uint32_t mask, bool hitTriggers) {
  Settle();
  if (!(radius >= 0.0f)) return {};
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector collector({mask, hitTriggers}, probe);
  dynamics_->contactTest(&probe, collector);
  std::sort(collector.found.begin(), collector.found.end(),
            [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
  std::vector<Collider*> out;
  out.reserve(collector.found.size());
  for (ColliderState* c : collector.found) out.push_back(c->collider);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Sweeps for the character controller

namespace {

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const BulletScene& scene, const ColliderState& mover, const btVector3& motion)
      : scene_(scene), mover_(mover), motion_(motion.normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Participant*>(object->getUserPointer());
    if (!p || p == &mover_) return false;
    if (p->kind == Participant::Kind::Collider) return Solid(static_cast<const ColliderState*>(p));
    return !static_cast<const BodyState*>(p)->solids.empty();
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = ColliderOf(r.m_hitCollisionObject, child);
    if (!Solid(c)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    // Surfaces we are moving away from (or along) do not block: that lets a mover slide and
    // step out of slight overlaps.
    if (n.dot(motion_) > -1e-3f) return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit.fraction = r.m_hitFraction;
    hit.normal = ToVec3(n);
    hit.point = ToVec3(r.m_hitPointLocal);
    hit.collider = c;
    return m_closestHitFraction;
  }

  SweepHit hit;

 private:
  bool Solid(const ColliderState* c) const { return c && c != &mover_ && !c->trigger() && scene_.Allowed(mover_, *c); }
  const BulletScene& scene_;
  const ColliderState& mover_;
  btVector3 motion_;
};

class PenetrationCollector : public btCollisionWorld::ContactResultCallback {
 public:
  PenetrationCollector(const BulletScene& scene, const ColliderState& mover) : scene_(scene), mover_(mover) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Participant*>(object->getUserPointer());
    return p && p != &mover_;
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() >= 0.0f) return 0;
    const bool firstIsMover = w0->getCollisionObject()->getUserPointer() == &mover_;
    const btCollisionObjectWrapper* other = firstIsMover ? w1 : w0;
    const ColliderState* c = ColliderOf(other->getCollisionObject(), firstIsMover ? index1 : index0);
    if (!c || c == &mover_ || c->trigger() || !scene_.Allowed(mover_, *c)) return 0;
    // The normal points from the second object towards the first.
    const btVector3 towardsMover = firstIsMover ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    const Vec3 push = ToVec3(towardsMover * -cp.getDistance());
    // Several contacts with one surface push the same way: keep the deepest per direction.
    for (Vec3& p : pushes) {
      if (math::Dot(math::Normalized(p), math::Normalized(push)) > 0.99f) {
        if (math::SqrMagnitude(push) > math::SqrMagnitude(p)) p = push;
        return 0;
      }
    }
    pushes.push_back(push);
    return 0;
  }

  std::vector<Vec3> pushes;

 private:
  const BulletScene& scene_;
  const ColliderState& mover_;
};

}  // namespace

SweepHit BulletScene::Sweep(const ColliderState& mover, const btTransform& from, const Vec3& motion) {
  SweepHit none;
  const auto* convex = dynamic_cast<const btConvexShape*>(mover.built.shape.get());
  if (!convex || math::SqrMagnitude(motion) < 1e-14f) return none;
  btTransform to = from;
  to.setOrigin(from.getOrigin() + ToBt(motion));
  SweepCollector collector(*this, mover, ToBt(motion));
  dynamics_->convexSweepTest(convex, from, to, collector, 0.0f);
  return collector.hit.collider ? collector.hit : none;
}

Vec3 BulletScene::Depenetration(const ColliderState& mover) {
  if (!mover.object) return Vec3(0.0f);
  PenetrationCollector collector(*this, mover);
  dynamics_->contactTest(mover.object.get(), collector);
  Vec3 total(0.0f);
  for (const Vec3& p : collector.pushes) total += p;
  return total;
}

}  // namespace eng::physics
