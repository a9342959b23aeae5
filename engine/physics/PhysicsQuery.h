#pragma once
// Descriptions of physics queries, for PhysicsWorld's query functions and their batched forms.
// Every field states its default; a query built with designated initialisers names only what
// differs, e.g. RayQuery{.origin = eye, .direction = toHero, .ignore = ownCollider}.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class Rigidbody;

// What a query passes over: nothing (the default), one collider, or every collider of one rigid
// body (its solid parts and the triggers riding on it); usually the caster itself. The ignored
// collider is skipped before any shape test, so a ray that starts inside it costs nothing extra.
// A collider or body that is not in the physics world ignores nothing.
struct QueryIgnore {
  const Collider* collider = nullptr;
  const Rigidbody* body = nullptr;

  QueryIgnore() = default;
  QueryIgnore(const Collider& c) : collider(&c) {}
  QueryIgnore(const Rigidbody& b) : body(&b) {}
};

struct RayQuery {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};      // need not be unit length; a zero vector hits nothing
  float maxDistance = math::kInfinity;   // metres
  uint32_t layerMask = kDefaultRaycastLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
  QueryIgnore ignore{};
};

struct SphereQuery {
  Vec3 center{0.0f};
  float radius = 0.0f;  // metres; negative or NaN finds nothing
  uint32_t layerMask = kAllLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
  QueryIgnore ignore{};
};

// One sphere's share of a batched overlap (PhysicsWorld::OverlapSphereBatch).
struct OverlapCount {
  int stored = 0;  // colliders written to the sphere's slice of the output
  int found = 0;   // colliders touching the sphere; more than `stored` when the slice was short
};

}  // namespace eng
