#pragma once
// What a contact callback is told (OnCollisionEnter/Stay/Exit). Everything is seen from the
// receiving side: `collider` is the other one, normals point from the other collider towards the
// receiver. Pointers are valid for the duration of the callback.

#include <vector>

#include "engine/math/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vec3 point{0.0f};         // world space, between the two surfaces
  Vec3 normal{0.0f};        // unit, from the other collider towards this one
  float separation = 0.0f;  // metres; negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;        // the other collider
  Rigidbody* rigidbody = nullptr;      // the other collider's rigid body, or null
  GameObject* gameObject = nullptr;    // the other collider's object
  Transform* transform = nullptr;      // its transform
  std::vector<ContactPoint> contacts;  // empty for an exit
  // Velocity of the other body relative to this one just before the step (m/s); zero on exit.
  Vec3 relativeVelocity{0.0f};
};

}  // namespace eng
