#pragma once
// One entry of the input table that content supplies: a named virtual axis or button and what
// drives it. Several entries may share a name (keyboard and game controller for "Horizontal");
// the axis then reads whichever has the larger magnitude, the button is held if any is.

#include <string>

namespace eng {

struct InputAxisDefinition {
  enum class Type { KeyOrMouseButton, MouseMovement, JoystickAxis };

  std::string name{};
  std::string positiveButton{};     // key names as KeyCodeFromName reads them; empty for none
  std::string negativeButton{};
  std::string altPositiveButton{};
  std::string altNegativeButton{};
  float gravity = 3;              // units per second back to 0 once the keys are released
  float dead = 0.001f;            // joystick values smaller than this read 0
  float sensitivity = 3;          // keys: units per second towards the target; mouse/joystick: a multiplier
  bool snap = false;              // pressing the opposite key jumps through 0 at once
  bool invert = false;
  Type type = Type::KeyOrMouseButton;
  int axis = 0;                   // MouseMovement: 0 x, 1 y, 2 wheel; JoystickAxis: the axis index
};

}  // namespace eng
