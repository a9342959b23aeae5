#pragma once
// A rigid body: puts its object (and the colliders on it and below it) under the physics
// simulation. Units are metres, seconds and kilograms.
//
// The body follows its transform when code moves the transform (a teleport, picked up at the next
// physics step) and writes its simulated pose back to the transform after every step. Forces
// accumulate until the next physics step:
//   Force           dv = F * dt / mass      (continuous, per step)
//   Acceleration    dv = a * dt             (mass ignored)
//   Impulse         dv = J / mass           (at once)
//   VelocityChange  dv = v                  (at once, mass ignored)
// Torques work the same way with the inertia tensor in place of the mass.
//
// Velocities, forces and torques act on dynamic bodies; a kinematic body ignores them and moves
// only where code puts it. The centre of mass is the object's origin, and a body of several
// colliders takes its inertia from the box around them. While the component is disabled or its
// object inactive, the body is out of the simulation (its colliders are static); velocities set
// meanwhile are kept and apply when it returns. Public fields are the values "set in the scene";
// changes made at run time take effect at the next physics step.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

namespace physics {
struct BodyState;
struct Internals;
}  // namespace physics

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Discrete: contacts are looked for at each step's poses, so a small fast body can pass through
// a thin wall. Continuous: the body's motion during the step is swept and stopped at the first
// obstacle (costs more; meant for projectiles).
enum class CollisionDetectionMode { Discrete, Continuous };

// Axes the simulation may not move or turn the body along (world axes). Bit values as engines use.
namespace RigidbodyConstraints {
inline constexpr uint32_t None = 0;
inline constexpr uint32_t FreezePositionX = 1u << 1;
inline constexpr uint32_t FreezePositionY = 1u << 2;
inline constexpr uint32_t FreezePositionZ = 1u << 3;
inline constexpr uint32_t FreezeRotationX = 1u << 4;
inline constexpr uint32_t FreezeRotationY = 1u << 5;
inline constexpr uint32_t FreezeRotationZ = 1u << 6;
inline constexpr uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr uint32_t FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;          // kilograms; at least 1e-7
  float drag = 0.0f;          // linear damping per second: v *= 1 - drag * dt each step
  float angularDrag = 0.05f;  // angular damping per second, as drag
  bool useGravity = true;
  bool isKinematic = false;  // moved only by code (MovePosition, transform); pushes dynamic bodies
  uint32_t constraints = RigidbodyConstraints::None;
  float maxAngularVelocity = 7.0f;  // radians per second; faster spins are clamped
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

  // ---- state ----
  Vec3 velocity() const;  // metres per second, world space
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second about world axes
  void SetAngularVelocity(const Vec3& w);
  // The simulated pose (as of the last physics step, or the transform when not simulated).
  Vec3 position() const;
  Quat rotation() const;
  Vec3 worldCenterOfMass() const { return position(); }
  // Velocity of a point fixed to the body, in world space.
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;
  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  // ---- forces ----
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
  // A force applied at a world point: also turns the body.
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `center`: along the line from the centre to the centre of mass,
  // with the centre moved down by `upwardsModifier` for that direction (so the push lifts).
  // The strength falls linearly from `force` at the centre to 0 at `radius`, measured to the
  // nearest point of the body's colliders; bodies farther than `radius` get nothing. A radius of
  // 0 applies the full force at any distance.
  void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // ---- moving by code ----
  // Moves the body to `position` during the next physics step. A kinematic body travels there
  // (pushing what is in the way); a dynamic one is placed there and keeps its velocity.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics::Internals;
  std::unique_ptr<physics::BodyState> state_;  // while simulated
  Vec3 velocity_{0.0f};                        // kept while not simulated
  Vec3 angularVelocity_{0.0f};
};

}  // namespace eng
