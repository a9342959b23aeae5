#pragma once
// The ground motor: pushes the body towards the wanted velocity (horizontally when it falls under
// gravity) and turns it about world up towards the wanted facing.

#include "game/enemies/MovementMotor.h"

namespace eng {
class Animator;
}

namespace game {

class FreeMovementMotor : public MovementMotor {
 public:
  float walkingSpeed = 5;        // scene units per second at full movement
  float walkingSnappyness = 50;  // how hard it closes the gap to the wanted velocity
  float turningSmoothing = 0.3f; // turn rate per degree of facing error
  bool stopOnTurning = false;    // no push while spinning at 3 rad/s or more

  void FixedUpdate() override;
  void OnDisable() override;
  eng::Animator* animator();

 private:
  eng::Ref<eng::Animator> _animator;
};

}  // namespace game
