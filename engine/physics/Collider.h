#pragma once
// Base of every collider: the shape an object has for contacts, triggers and queries.
//
// A collider joins the physics world when it is enabled on an active object and leaves it when
// disabled, deactivated or destroyed (contacts it had end with an exit callback at that moment).
// A solid collider on an object with a Rigidbody, or below one, is part of that body (the nearest
// Rigidbody up the hierarchy); without one it is static. Trigger colliders never push anything:
// they report OnTriggerEnter/Stay/Exit. Colliders follow their transform, scale included.
//
// Contact and trigger callbacks go to the components of the collider's object and, when the
// attached Rigidbody sits on another object, to those of the body's object as well. As engines do,
// they reach components of active objects even while the component is disabled, so that a
// disabled script can switch itself on in response.

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"

namespace eng {

class Rigidbody;
class PhysicsWorld;

namespace physics {
struct ColliderState;
struct Internals;
}  // namespace physics

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  Vec3 center{0.0f};  // offset of the shape from the object's origin, in local units
  PhysicMaterial material;  // friction and bounce against other colliders (PhysicMaterial.h)

  // The rigid body this collider is part of (or moves with, for a trigger), or null.
  Rigidbody* attachedRigidbody() const;
  // The shape's box in world space at the transform's current pose; empty (at the object's
  // position) while the collider is not in the physics world.
  Bounds bounds() const;
  // Whether the collider takes part in physics now (enabled on an active object).
  bool inPhysicsWorld() const { return state_ != nullptr; }

  // The geometry to build, from this collider's fields.
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();

 private:
  friend struct physics::Internals;
  std::unique_ptr<physics::ColliderState> state_;   // while in the physics world
  std::unique_ptr<physics::ColliderState> parked_;  // kept while out of it, for the next time
};

}  // namespace eng
