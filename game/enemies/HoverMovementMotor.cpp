/*
 * Turns the brain's wishes into physics. Each fixed step compares wanted with actual velocity and
 * facing and applies a force and a torque in proportion to the gap, while resting contacts add an
 * upward push. Nothing happens until the brain is ready.
 */
#include "game/enemies/HoverMovementMotor.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/AI.h"

namespace game {

void HoverMovementMotor::Awake() { physics_ = &world().system<eng::PhysicsWorld>(); }

void HoverMovementMotor::FixedUpdate() {
  AI* brain = ai();
  eng::Rigidbody* body = rigidbody();
  if (!brain || !body || !brain->IsReady()) return;
  const float dt = time().deltaTime;
  const eng::Vec3 up = eng::math::kUp;
  eng::Vec3 wanted = movementDirection() * flyingSpeed;
  const eng::Vec3 position = transform().position();
  const eng::RayQuery down{.origin = position, .direction = -up, .maxDistance = hoverHeight, .ignore = eng::QueryIgnore(*body)};
  if (physics_->Raycast(down)) wanted += up * dt * flyingSpeed;  // lift off the ground
  // With the default 2, a shortfall of 3 units per second asks for an acceleration of 6.
  body->AddForce((wanted - body->velocity()) * flyingSnappyness, eng::ForceMode::Acceleration);
  if (!turn) return;
  const eng::Vec3 f = WantedFacing();
  // With neither facing nor movement wanted there is no direction to build a rotation from.
  if (f == eng::Vec3(0.0f)) return;
  const eng::Quat rotation = transform().rotation();
  const eng::Quat r = eng::math::LookRotation(f, up) * eng::math::Inverse(rotation);
  float angle = glm::degrees(glm::angle(r));
  eng::Vec3 axis = glm::axis(r);
  // For example, 350 becomes -10, which the clamp below cuts to -3 at the default turningSpeed.
  if (angle > 180.0f) angle -= 360.0f;  // the short way round
  const eng::Vec3 torque = axis * eng::math::Clamp(angle, -turningSpeed, turningSpeed);
  // Rolls about the forward axis by the sideways share of the wish; flying straight ahead gives
  // none.
  const eng::Vec3 bank = (rotation * eng::math::kForward) *
                         eng::math::Dot(movementDirection(), -(rotation * eng::math::kRight)) * bankingAmount;
  body->AddTorque((torque - body->angularVelocity()) * turningSnappyness + bank);
}

void HoverMovementMotor::OnCollisionStay(const eng::Collision& collision) {
  if (collision.rigidbody) return;
  AI* brain = ai();
  eng::Rigidbody* body = rigidbody();
  if (!brain || !body || !brain->IsReady()) return;
  body->SetVelocity(body->velocity() + eng::math::kUp * time().deltaTime * 50.0f);
}

}  // namespace game
