#pragma once
// The smallest motor: pushes its rigid body towards movementDirection × walkingSpeed each physics
// step (horizontally when gravity pulls it) and never turns it. Works without a brain.

#include "game/enemies/MovementMotor.h"

namespace game {

class DemoMotor : public MovementMotor {
 public:
  float walkingSpeed = 5;        // scene units per second at full movement
  float walkingSnappyness = 50;  // how hard it closes the gap to the wanted velocity

  void FixedUpdate() override;
};

}  // namespace game
