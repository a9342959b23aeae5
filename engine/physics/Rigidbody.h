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
// meanwhile are kept and apply when it returns, and so are forces and torques added meanwhile
// (AddForce, AddTorque, their relative forms and AddForceAtPosition): they act, in their modes, at
// the first step after it returns, on top of the kept velocities. A body that returns kinematic
// ignores them, as it would have. An explosion force needs the body's colliders and acts only on a
// simulated body. Public fields are the values "set in the scene"; changes made at run time take
// effect at the next physics step.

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

  // Set maxAngularVelocity to this to lift the cap.
  static constexpr float kNoAngularSpeedCap = math::kInfinity;

  // Default 1. Kilograms; at least 1e-7 is used.
  float mass = 1.0f;
  // Default 0. Linear damping per second: each step the velocity is multiplied by
  // max(0, 1 - drag * dt), after forces and before contacts; 0 keeps the velocity.
  float drag = 0.0f;
  // Default 0.05. Angular damping per second, the same law applied to the angular velocity.
  float angularDrag = 0.05f;
  // Default true: the world's gravity (PhysicsWorld::gravity()) accelerates the body, whatever its
  // mass. False: no gravity at all; other forces still act. Kinematic bodies ignore it.
  bool useGravity = true;
  // Default false. Kinematic: moved only by code (MovePosition, MoveRotation, the transform);
  // pushes dynamic bodies and is never pushed back.
  bool isKinematic = false;
  uint32_t constraints = RigidbodyConstraints::None;  // default: free on every axis
  // Default 7. Radians per second: before each step a faster spin is slowed to this, keeping its
  // axis. kNoAngularSpeedCap (or any larger value) lifts the cap; the simulation itself never
  // turns a body by more than a quarter turn per step (78.5 rad/s at 0.02 s).
  float maxAngularVelocity = 7.0f;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;  // default Discrete

  // ---- state ----
  // Metres per second, world space. A kinematic body moved by MovePosition reports the velocity
  // of that move, from the moment MovePosition is called (and to contacts), until a step in
  // which it is not moved.
  Vec3 velocity() const;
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
  // (pushing what is in the way) at the velocity that takes it there in one step; a dynamic one
  // is placed there and keeps its velocity. Queries and position() see the target at once, so
  // that what aims at the body before the step aims at where it is going.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics::Internals;
  std::unique_ptr<physics::BodyState> state_;  // while simulated
  std::unique_ptr<physics::BodyState> parked_;  // kept while not simulated, for the next time
  Vec3 velocity_{0.0f};                        // kept while not simulated
  Vec3 angularVelocity_{0.0f};
  // Forces and torques added while not simulated, summed by mode (indexed by ForceMode), world axes.
  Vec3 heldForce_[4] = {Vec3(0.0f), Vec3(0.0f), Vec3(0.0f), Vec3(0.0f)};
  Vec3 heldTorque_[4] = {Vec3(0.0f), Vec3(0.0f), Vec3(0.0f), Vec3(0.0f)};
  bool holding_ = false;
  // Called by the physics world once the body is back in the simulation: a dynamic body gets what
  // was held, a kinematic one drops it.
  void ReleaseHeldForces(bool dynamic);
};

}  // namespace eng
