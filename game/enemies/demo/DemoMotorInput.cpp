/*
 * Passes the two axes to the motor on the same object each frame, doing nothing without one.
 */
#include "game/enemies/demo/DemoMotorInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/enemies/demo/DemoMotor.h"

namespace game {

void DemoMotorInput::Update() {
  DemoMotor* motor = gameObject().GetComponent<DemoMotor>();
  if (!motor) return;
  const eng::Input& input = eng::Input::Of(world());
  eng::Vec3 stick(input.GetAxis("Horizontal"), 0, input.GetAxis("Vertical"));
  // A full diagonal (1, 1) becomes about (0.71, 0.71); shorter inputs keep their length.
  if (eng::math::SqrMagnitude(stick) > 1) stick = eng::math::Normalized(stick);
  motor->SetMovementDirection(stick);
}

}  // namespace game
