/*
 * Accelerates the body in proportion to its velocity gap: at a snappyness of 50, a gap of 0.1
 * gives 5.
 */
#include "game/enemies/demo/DemoMotor.h"

namespace game {

void DemoMotor::FixedUpdate() {
  eng::Rigidbody* body = rigidbody();
  if (!body) return;
  eng::Vec3 delta = movementDirection() * walkingSpeed - body->velocity();
  if (body->useGravity) delta.y = 0;
  body->AddForce(delta * walkingSnappyness, eng::ForceMode::Acceleration);
}

}  // namespace game
