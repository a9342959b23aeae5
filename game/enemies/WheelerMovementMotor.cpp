/*
 * Derives the wheel spin from how far the body has moved and turned since the last processed
 * frame, then feeds the animator from the rigid body's velocities. Start records the first pose,
 * so the first difference does not count from the origin.
 */
#include "game/enemies/WheelerMovementMotor.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/enemies/AI.h"

namespace game {

void WheelerMovementMotor::Start() {
  oldPosition_ = transform().position();
  oldAngle_ = transform().eulerAngles().y;
}

void WheelerMovementMotor::Update() {
  AI* brain = ai();
  if (!brain || !brain->IsReady()) return;
  const eng::Vec3 forward = transform().forward();
  const eng::Vec3 position = transform().position();
  // Just the part of the move along the heading rolls the wheels, so a sideways slide adds
  // nothing; a part pointing backwards gets a negative sign.
  const eng::Vec3 m = eng::math::Project(position - oldPosition_, forward);
  const float sign = eng::math::Angle(m, forward) > 90.0f ? -1.0f : 1.0f;
  const float yaw = transform().eulerAngles().y;
  const float dYaw = yaw - oldAngle_;
  const float roll = sign * eng::math::Magnitude(m) * wheelMoveSpeed;
  // With a roll of 2, a yaw gain of 10 and a turn speed of 1, the right wheel turns -8 degrees and
  // the left 12.
  if (eng::Transform* right = rightWheel.get()) right->Rotate(eng::math::kRight, roll - dYaw * wheelTurnSpeed);
  if (eng::Transform* left = leftWheel.get()) left->Rotate(eng::math::kRight, roll + dYaw * wheelTurnSpeed);
  oldAngle_ = yaw;
  oldPosition_ = position;
  eng::Animator* a = animator();
  eng::Rigidbody* body = rigidbody();
  if (a && body) {
    a->SetFloat("horizontal", body->angularVelocity().y * horizontalAxisScale);
    a->SetFloat("vertical", eng::math::Magnitude(body->velocity()) * verticalAxisScale);
  }
}

}  // namespace game
