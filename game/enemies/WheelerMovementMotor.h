#pragma once
// The wheeled motor: the ground motor's physics, plus wheels that roll with the distance driven
// and counter-turn when the body turns, and the animator's "horizontal" and "vertical" floats.

#include "game/enemies/FreeMovementMotor.h"
#include "game/shared/TransformRef.h"

namespace game {

class WheelerMovementMotor : public FreeMovementMotor {
 public:
  float horizontalAxisScale = 0.15f;
  float verticalAxisScale = 0.33f;
  TransformRef rightWheel;
  TransformRef leftWheel;
  float wheelMoveSpeed = 1;  // degrees of roll per unit driven
  float wheelTurnSpeed = 1;  // degrees of roll per degree turned

  void Start() override;
  void Update() override;

 private:
  eng::Vec3 oldPosition_{0.0f};
  float oldAngle_ = 0;  // degrees
};

}  // namespace game
