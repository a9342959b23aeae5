/*
 * Turns a ready brain's wanted movement and facing into an acceleration and a yaw rate at each
 * physics step. While the brain isn't ready the step leaves the body alone.
 */
#include "game/enemies/FreeMovementMotor.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/enemies/AI.h"

namespace game {

eng::Animator* FreeMovementMotor::animator() {
  if (!_animator) _animator = gameObject().GetComponent<eng::Animator>();
  return _animator.get();
}

void FreeMovementMotor::FixedUpdate() {
  AI* brain = ai();
  eng::Rigidbody* body = rigidbody();
  if (!brain || !body || !brain->IsReady()) return;
  eng::Vec3 delta = movementDirection() * walkingSpeed - body->velocity();
  // Gravity owns the vertical speed; correcting it here would brake the fall.
  if (body->useGravity) delta.y = 0;
  const eng::Vec3 spin = body->angularVelocity();
  // Squared, so 9 stands for 3 rad/s.
  if (!stopOnTurning || eng::math::SqrMagnitude(spin) < 9.0f) {
    body->AddForce(delta * walkingSnappyness, eng::ForceMode::Acceleration);
  }
  const eng::Vec3 f = WantedFacing();
  // A zero facing means no wish to turn, so any spin is stopped.
  if (f == eng::Vec3(0.0f)) {
    body->SetAngularVelocity(eng::Vec3(0.0f));
    return;
  }
  const eng::Vec3 up = eng::math::kUp;
  const eng::Vec3 forward = eng::math::ProjectOnPlane(transform().forward(), up);
  const float a = eng::math::SignedAngle(forward, eng::math::ProjectOnPlane(f, up), up);
  // At 0.3, an error of 10 degrees gives 3 rad/s, shrinking as the facing closes in.
  body->SetAngularVelocity(up * a * turningSmoothing);  // the degree value is used as a rate
}

void FreeMovementMotor::OnDisable() {
  if (eng::Rigidbody* body = rigidbody()) {
    body->SetVelocity(eng::Vec3(0.0f));
    body->SetAngularVelocity(eng::Vec3(0.0f));
  }
}

}  // namespace game
