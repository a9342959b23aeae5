/*
 * Finds the body and brain lazily and keeps them, searching again while a reference is empty, and
 * picks the facing the motors turn to.
 */
#include "game/enemies/MovementMotor.h"

#include "engine/core/GameObject.h"
#include "game/enemies/AI.h"

namespace game {

eng::Rigidbody* MovementMotor::rigidbody() {
  if (!_rigidbody) _rigidbody = gameObject().GetComponent<eng::Rigidbody>();
  return _rigidbody.get();
}

AI* MovementMotor::ai() {
  if (!_ai) _ai = gameObject().GetComponentInChildren<AI>(true);
  return _ai.get();
}

eng::Vec3 MovementMotor::WantedFacing() const {
  return facingDirection_ == eng::Vec3(0.0f) ? movementDirection_ : facingDirection_;
}

}  // namespace game
