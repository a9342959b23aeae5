#pragma once
// The result of a ray cast. Pointers stay valid until the end of the frame (destruction is
// deferred to then); hold a Ref<> to keep one longer.

#include "engine/math/Math.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders. UseGlobal follows PhysicsWorld::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};      // unit surface normal at the hit, facing the ray
  float distance = 0.0f;  // metres from the ray's origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached rigid body, or null
  // The transform of the rigid body that was hit, or of the collider when it has none. Compare
  // collider->transform() to tell a child collider from its body.
  Transform* transform = nullptr;
};

}  // namespace eng
