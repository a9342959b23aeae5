// Ray casts, sphere overlaps and sphere casts, and the character controller's sweeps.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BroadphaseWalk.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/RayCaster.h"
#include "engine/physics/internal/ShapeOverlap.h"

namespace eng::physics {

namespace {

// The transform reported is the body's when the collider is attached to one, and the collider's
// own otherwise, so hits on different parts of one body share a transform while hit.collider still
// tells them apart.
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

// Turns the normal against the cast, so a surface crossed from behind reports the side that was
// struck. An exactly perpendicular normal (dot product 0) is kept as it is.
Vec3 FacingRay(Vec3 normal, const Vec3& direction) {
  normal = math::Normalized(normal);
  return math::Dot(normal, direction) > 0.0f ? -normal : normal;
}

// A cast's segment: unit direction and a length that crosses everything in the world, so that
// "infinitely long" casts keep their precision. False when there is nothing to cast.
bool CastSegment(const btBroadphaseInterface& broadphase, const Vec3& origin, const Vec3& direction, float maxDistance,
                 float grow, Vec3& unit, float& length) {
  unit = math::Normalized(direction);
  // The test is written as a negated comparison so that a NaN distance fails it too. A zero
  // direction has no unit vector and casts nothing.
  if (unit == Vec3(0.0f) || !(maxDistance > 0.0f) || std::isnan(maxDistance)) return false;
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  const Vec3 a = ToVec3(lo), b = ToVec3(hi);
  float far = 0.0f;
  // The three low bits of i choose the low or high bound on x, y and z, which visits the eight
  // corners of the world's box. The farthest corner bounds how far away anything can be.
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? a.x : b.x, (i & 2) ? a.y : b.y, (i & 4) ? a.z : b.z);
    far = std::max(far, math::Distance(origin, corner));
  }
  // With the origin at the centre of a world reaching from -10 to 10 on each axis, the far corner
  // is about 17.3 away, so an infinite ray gets a length of about 18.3, while a maxDistance of 5
  // stays 5. A finite length also keeps unit * length from turning into NaN on an axis where the
  // direction is 0.
  length = std::min(maxDistance, far + grow + 1.0f);
  return length > 0.0f;
}

}  // namespace

// A body to ignore takes precedence over a collider to ignore. Whatever has no physics state
// leaves the filter without an exclusion.
QueryFilter BulletScene::FilterFor(uint32_t mask, bool hitTriggers, const QueryIgnore& ignore) const {
  QueryFilter filter{mask, hitTriggers};
  if (ignore.body) {
    if (const BodyState* b = Internals::State(*ignore.body)) {
      // Both fields are needed: ignoredObject skips the body's own Bullet object, and ignoredBody
      // skips attached colliders that have a Bullet object of their own.
      filter.ignoredBody = ignore.body;
      if (b->inWorld) filter.ignoredObject = b->body.get();
    }
  } else if (ignore.collider) {
    if (const ColliderState* c = Internals::State(*ignore.collider)) {
      // A collider that is alone in its Bullet object, whether its own or a body without a
      // compound, can be skipped at the proxy. One that shares a compound must be skipped part by
      // part in Accept, or its siblings would vanish from the query as well.
      if (c->object) {
        filter.ignoredObject = c->object.get();
      } else if (c->body && !c->body->compoundShape() && c->body->inWorld) {
        filter.ignoredObject = c->body->body.get();
      } else {
        filter.ignoredCollider = c;
      }
    }
  }
  return filter;
}

// The caster works in fractions of the segment, so the distance is the fraction times the clamped
// length, not times maxDistance.
std::optional<RaycastHit> BulletScene::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                               const QueryFilter& filter, QueryScratch& scratch) const {
  Vec3 unit;
  float length = 0;
  if (!CastSegment(*broadphase_, origin, direction, maxDistance, 0.0f, unit, length)) return std::nullopt;
  RayCaster caster(ToBt(origin), ToBt(origin + unit * length), filter, RayCaster::Mode::Closest, scratch);
  caster.Cast(*broadphase_);
  const CastHit& best = caster.closest();
  if (!best.collider) return std::nullopt;
  const float distance = best.fraction * length;
  return MakeHit(*best.collider, origin + unit * distance, FacingRay(ToVec3(best.normal), unit), distance);
}

int BulletScene::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& filter,
                            std::span<RaycastHit> out, QueryScratch& scratch) const {
  Vec3 unit;
  float length = 0;
  if (!CastSegment(*broadphase_, origin, direction, maxDistance, 0.0f, unit, length)) return 0;
  RayCaster caster(ToBt(origin), ToBt(origin + unit * length), filter, RayCaster::Mode::All, scratch);
  caster.Cast(*broadphase_);
  // One hit per collider (a mesh can be crossed twice), nearest first.
  std::vector<CastHit>& hits = scratch.hits;
  // Equal fractions are ordered by serial number, so the result does not depend on the order in
  // which the broadphase was walked.
  std::sort(hits.begin(), hits.end(), [](const CastHit& a, const CastHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
  });
  scratch.seen.clear();
  int stored = 0;
  for (const CastHit& h : hits) {
    // Tested before anything is written, so an empty span gives 0. With room for two and sorted
    // hits A, A, B, the second A is skipped below without using a slot, and A and B are stored.
    if (static_cast<size_t>(stored) == out.size()) break;
    if (std::find(scratch.seen.begin(), scratch.seen.end(), h.collider) != scratch.seen.end()) continue;
    scratch.seen.push_back(h.collider);
    const float distance = h.fraction * length;
    out[static_cast<size_t>(stored++)] =
        MakeHit(*h.collider, origin + unit * distance, FacingRay(ToVec3(h.normal), unit), distance);
  }
  return stored;
}

// Returns how many colliders were found, which can exceed out.size(): with five found and room for
// three, three are written and 5 is returned. Callers must not use the result as the number of
// valid entries. A radius of 0 is accepted, a negative or NaN one is not.
int BulletScene::OverlapSphere(const Vec3& center, float radius, const QueryFilter& filter,
                               std::span<Collider*> out, QueryScratch& scratch) const {
  if (!(radius >= 0.0f)) return 0;
  std::vector<ColliderState*>& found = scratch.found;
  found.clear();
  const btVector3 c = ToBt(center);
  const btVector3 reach(radius, radius, radius);
  // Several parts can lead to the same collider, so it is added only if it is not in the list yet.
  auto take = [&](ColliderState* s) {
    if (filter.Accept(s) && filter.Confirm(*s) && std::find(found.begin(), found.end(), s) == found.end())
      found.push_back(s);
  };
  WalkBox(*broadphase_, c - reach, c + reach, scratch.stack, [&](const btBroadphaseProxy* proxy) {
    if (!filter.MayAccept(proxy)) return;
    ForEachPart(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter,
                [&](ColliderState* s, const btCollisionShape& shape, const btTransform& pose, int) {
                  if (SphereTouches(shape, pose, c, radius)) take(s);
                });
  });
  // Sorting comes before the cut to out.size(), so when the span is too small it is the lowest
  // serial numbers that are kept.
  std::sort(found.begin(), found.end(), [](const ColliderState* a, const ColliderState* b) { return a->serial < b->serial; });
  const size_t stored = std::min(found.size(), out.size());
  for (size_t i = 0; i < stored; ++i) out[i] = found[i]->collider;
  return static_cast<int>(found.size());
}

namespace {

// Hands Bullet's hits of a swept sphere on one shape to the cast, as hits on a known collider.
class SweptSphereHits : public btCollisionWorld::ConvexResultCallback {
 public:
  // Starts from the best fraction of the shapes tested so far, so Bullet can discard anything
  // farther on this shape. One object is made per shape, and all of them write to the same
  // CastHit.
  SweptSphereHits(ColliderState* collider, CastHit& best) : collider_(collider), best_(best) {
    m_closestHitFraction = best.collider ? best.fraction : 1.0f;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Touching at the start: what the sphere already overlaps is not in its way.
    if (r.m_hitFraction <= 0.0f || (best_.collider && r.m_hitFraction >= best_.fraction)) return m_closestHitFraction;
    // Bullet may give the normal in the object's local space; it is rotated into world space
    // because CastHit promises that.
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    best_ = {collider_, r.m_hitFraction, n, r.m_hitPointLocal};
    m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }

 private:
  ColliderState* collider_;
  CastHit& best_;
};

}  // namespace

// Unlike OverlapSphere, a radius of 0 finds nothing. The radius is also added to the clamped
// length, since it is the sphere's centre that travels along the segment.
std::optional<RaycastHit> BulletScene::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                  float maxDistance, const QueryFilter& filter,
                                                  QueryScratch& scratch) const {
  Vec3 unit;
  float length = 0;
  if (!(radius > 0.0f) || !CastSegment(*broadphase_, origin, direction, maxDistance, radius, unit, length))
    return std::nullopt;
  const btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
  const btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
  const btSphereShape sphere(radius);
  CastHit best;
  // Tests one part and replaces best only when the new hit is nearer. Balls are solved directly,
  // other shapes go through Bullet's convex sweep.
  auto test = [&](const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                  ColliderState* c, int child) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      // A ray against the ball grown by the cast's radius.
      const btScalar grown = radius + static_cast<const btSphereShape&>(shape).getRadius();
      const btVector3 toCenter = pose.getOrigin() - from;
      // The distance along the cast at which the centres come closest; miss2 is their squared
      // separation there. For a cast of radius 0.5 along x from the origin at a ball of radius 1
      // centred at x = 10, grown is 1.5, along is 10, miss2 is 0 and t is 8.5.
      const btScalar along = toCenter.dot(ToBt(unit));
      const btScalar miss2 = toCenter.length2() - along * along;
      // Starting within the grown ball means touching at the start, which is dropped just as
      // SweptSphereHits drops a fraction of 0. The second test rejects a miss and keeps the square
      // root below from getting a negative argument.
      if (toCenter.length2() < grown * grown || miss2 > grown * grown) return;
      const btScalar t = along - std::sqrt(grown * grown - miss2);
      // A negative t is a ball behind the start.
      if (t < 0 || t > length) return;
      const float fraction = t / length;
      if (best.collider && fraction >= best.fraction) return;
      const btVector3 at = from + ToBt(unit) * t;
      const btVector3 n = (at - pose.getOrigin()) / grown;
      // at is the swept sphere's centre on contact, so the touching point lies one radius from it
      // towards the ball: 8.5 + 0.5 = 9 in the example, which is the ball's near side.
      best = {c, fraction, n, at - n * radius};
      return;
    }
    SweptSphereHits hits(c, best);
    // The wrapper carries the part's own shape and pose, so a child of a compound is swept alone
    // instead of through the whole body.
    btCollisionObjectWrapper wrapper(nullptr, &shape, &object, pose, -1, child);
    btCollisionWorld::objectQuerySingleInternal(&sphere, fromPose, toPose, &wrapper, hits, 0.0f);
  };
  const btVector3 grow(radius, radius, radius);
  WalkSegment(*broadphase_, from, to, -grow, grow, scratch.stack, [&](const btBroadphaseProxy* proxy) -> btScalar {
    if (filter.MayAccept(proxy)) {
      const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
      ForEachPart(object, filter, [&](ColliderState* s, const btCollisionShape& shape, const btTransform& pose, int i) {
        // Confirm must come before the test: a collider that has left the mask would otherwise
        // become best and hide a valid one behind it.
        if (filter.Confirm(*s)) test(object, shape, pose, s, i);
      });
    }
    return best.collider ? best.fraction * length * 1.000001f + 1e-6f : length + 1.0f;
  });
  if (!best.collider) return std::nullopt;
  // This is how far the centre travels, not the distance to hit.point: 8.5 against 9 for the
  // head-on ball above.
  const float distance = best.fraction * length;
  return MakeHit(*best.collider, ToVec3(best.point), FacingRay(ToVec3(best.normal), unit), distance);
}

// ---------------------------------------------------------------------------------------------
// Sweeps for the character controller

namespace {

// Keeps the nearest hit that really blocks the mover. needsCollision drops whole objects early,
// and addSingleResult then judges the single collider and the direction of its surface.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  // The motion is normalized so that the dot product with a surface normal is a cosine, whatever
  // the length of the move. It must not be zero, which Sweep makes sure of.
  SweepCollector(const BulletScene& scene, const ColliderState& mover, const btVector3& motion)
      : scene_(scene), mover_(mover), motion_(motion.normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Participant*>(object->getUserPointer());
    if (!p || p == &mover_) return false;
    if (p->kind == Participant::Kind::Collider) return Solid(static_cast<const ColliderState*>(p));
    // A body passes as soon as it has a solid collider; which of its colliders was hit is only
    // known in addSingleResult.
    return !static_cast<const BodyState*>(p)->solids.empty();
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet passes the child's index in m_triangleIndex, and ColliderOf uses it
    // to find the collider.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* c = ColliderOf(r.m_hitCollisionObject, child);
    // Returning the fraction unchanged leaves the sweep as long as it was, so a trigger or a
    // disallowed pair does not hide a wall behind it.
    if (!Solid(c)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A normal this short has no usable direction, and normalizing it would divide by nearly zero.
    if (n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    // Surfaces we are moving away from (or along) do not block: that lets a mover slide and
    // step out of slight overlaps.
    if (n.dot(motion_) > -1e-3f) return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    // Lowered only after every rejection above. Walking along a floor gives a dot product of 0 and
    // is passed over; had it shortened the sweep, the wall ahead would be missed.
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

// Collects one push vector per distinct direction out of whatever the mover overlaps, for
// Depenetration to add up.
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
    // Bullet also reports points that are close but apart; only a negative distance is an overlap.
    if (cp.getDistance() >= 0.0f) return 0;
    // The mover can be either of the two objects, and this decides which index names the other
    // collider and which way the normal is turned.
    const bool firstIsMover = w0->getCollisionObject()->getUserPointer() == &mover_;
    const btCollisionObjectWrapper* other = firstIsMover ? w1 : w0;
    const ColliderState* c = ColliderOf(other->getCollisionObject(), firstIsMover ? index1 : index0);
    if (!c || c == &mover_ || c->trigger() || !scene_.Allowed(mover_, *c)) return 0;
    // The normal points from the second object towards the first.
    const btVector3 towardsMover = firstIsMover ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    // The push is as long as the overlap is deep: a distance of -0.1 with an upward normal gives
    // 0.1 upwards.
    const Vec3 push = ToVec3(towardsMover * -cp.getDistance());
    // Several contacts with one surface push the same way: keep the deepest per direction.
    for (Vec3& p : pushes) {
      // A cosine of 0.99 is about 8 degrees. Two floor contacts 0.10 and 0.12 deep therefore give
      // one push of 0.12 rather than 0.22, which would throw the mover clear of the floor.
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

// Sweeps the mover's shape from the given pose, which need not be its current one, without turning
// it. The hit's fraction is a share of motion; a hit without a collider means nothing blocks.
SweepHit BulletScene::Sweep(const ColliderState& mover, const btTransform& from, const Vec3& motion) {
  SweepHit none;
  const auto* convex = dynamic_cast<const btConvexShape*>(mover.built.shape.get());
  // The limit is on the squared length, so moves shorter than about 1e-7 are not swept. A mover
  // whose shape is not convex is not swept either.
  if (!convex || math::SqrMagnitude(motion) < 1e-14f) return none;
  btTransform to = from;
  to.setOrigin(from.getOrigin() + ToBt(motion));
  SweepCollector collector(*this, mover, ToBt(motion));
  dynamics_->convexSweepTest(convex, from, to, collector, 0.0f);
  return collector.hit.collider ? collector.hit : none;
}

// Works from the current pose of the mover's own Bullet object and moves nothing itself; a mover
// without such an object gets zero.
Vec3 BulletScene::Depenetration(const ColliderState& mover) {
  if (!mover.object) return Vec3(0.0f);
  PenetrationCollector collector(*this, mover);
  dynamics_->contactTest(mover.object.get(), collector);
  Vec3 total(0.0f);
  // Pushes in different directions add up: 0.1 up from a floor and 0.05 sideways from a wall leave
  // both in one move.
  for (const Vec3& p : collector.pushes) total += p;
  return total;
}

}  // namespace eng::physics
