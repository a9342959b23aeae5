#pragma once
// Which colliders a query sees: layer mask, triggers, and what it ignores. Internal to
// engine/physics.
//
// Two stages, cheapest first: MayAccept judges a broadphase proxy by the layers cached in its
// filter group (every layer of the object's colliders, stamped when they join the world, at each
// step and at SyncTransforms) and by its object's flags, before any shape is looked at; Accept
// judges one collider by its cached layer and trigger flag. A hit is then confirmed against the
// collider's current layer (Confirm), so that a collider moved out of the mask since the last
// step is not reported.

#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/State.h"

namespace eng::physics {

struct QueryFilter {
  uint32_t mask = 0xFFFFFFFFu;
  bool triggers = true;
  const btCollisionObject* ignoredObject = nullptr;  // skipped whole
  const ColliderState* ignoredCollider = nullptr;    // a part of a compound body
  const Rigidbody* ignoredBody = nullptr;            // and the triggers riding on it

  bool MayAccept(const btBroadphaseProxy* proxy) const {
    if (!(static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == ignoredObject) return false;
    if (!triggers && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    if (ignoredBody) {
      const auto* p = static_cast<const Participant*>(object->getUserPointer());
      if (p && p->kind == Participant::Kind::Collider && static_cast<const ColliderState*>(p)->attached == ignoredBody)
        return false;
    }
    return true;
  }

  bool Accept(const ColliderState* c) const {
    return c && c != ignoredCollider && (triggers || !c->trigger()) && ((mask >> c->appliedLayer) & 1u);
  }

  bool Confirm(const ColliderState& c) const { return (mask >> (c.collider->gameObject().layer & 31)) & 1u; }
};

// Calls part(collider, shape, pose, childIndex) for each part of a Bullet object that `filter`
// accepts: every child of a compound body (childIndex >= 0), or the object's one shape (-1).
// Compound bodies are taken apart here so that each part is filtered on its own and Bullet's tree
// walk inside the compound (which allocates its stack) is never needed: bodies have few parts.
template <class Part>
void ForEachPart(const btCollisionObject& object, const QueryFilter& filter, Part&& part) {
  const auto* p = static_cast<const Participant*>(object.getUserPointer());
  const auto* body = p && p->kind == Participant::Kind::Body ? static_cast<const BodyState*>(p) : nullptr;
  if (body && body->compoundShape()) {
    const btCompoundShape& compound = *body->compound;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      ColliderState* c = body->ColliderAt(i);
      if (filter.Accept(c))
        part(c, *compound.getChildShape(i), object.getWorldTransform() * compound.getChildTransform(i), i);
    }
  } else if (ColliderState* c = ColliderOf(&object, -1); filter.Accept(c)) {
    part(c, *object.getCollisionShape(), object.getWorldTransform(), -1);
  }
}

// The layers of a Bullet object's colliders as a bit mask, for its proxy's filter group.
inline uint32_t LayerBit(const ColliderState& s) { return 1u << (s.appliedLayer & 31); }

}  // namespace eng::physics
