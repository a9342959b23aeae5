#pragma once
// How a droid brain drives its body: the behaviours write what they want, the body's motor turns
// it into forces each physics step.

#include "engine/math/Math.h"

namespace game {

class IMovementMotor {
 public:
  virtual ~IMovementMotor() = default;
  // Wanted velocity as a fraction of the motor's speed: length 1 is full speed, zero stops.
  virtual eng::Vec3 movementDirection() const = 0;
  virtual void SetMovementDirection(const eng::Vec3& direction) = 0;
  // A point to go to; written by the return behaviour, read by no motor.
  virtual eng::Vec3 movementTarget() const = 0;
  virtual void SetMovementTarget(const eng::Vec3& target) = 0;
  // Where the body should turn to; zero means face along the movement direction.
  virtual eng::Vec3 facingDirection() const = 0;
  virtual void SetFacingDirection(const eng::Vec3& direction) = 0;
};

}  // namespace game
