#include "content/catalog/InputTable.h"

#include <string>
#include <utility>

#include "engine/input/Input.h"

namespace content::catalog {
namespace {

// A key pair that moves smoothly towards ±1 and back, as the engine's own movement axes do.
eng::InputAxisDefinition KeyAxis(std::string name, std::string positive, std::string negative) {
  eng::InputAxisDefinition axis;
  axis.name = std::move(name);
  axis.positiveButton = std::move(positive);
  axis.negativeButton = std::move(negative);
  axis.sensitivity = 3;
  axis.gravity = 3;
  axis.snap = true;
  return axis;
}

// A game controller's stick axis (joystick axis numbers as the desktop controller mapping feeds them).
eng::InputAxisDefinition StickAxis(std::string name, int axis, bool invert) {
  eng::InputAxisDefinition stick;
  stick.name = std::move(name);
  stick.type = eng::InputAxisDefinition::Type::JoystickAxis;
  stick.axis = axis;
  stick.sensitivity = 1;
  stick.gravity = 0;
  stick.dead = 0.19f;
  stick.invert = invert;
  return stick;
}

}  // namespace

std::vector<eng::InputAxisDefinition> GameInputAxes() {
  std::vector<eng::InputAxisDefinition> axes = eng::Input::DefaultAxes();
  axes.push_back(KeyAxis("Shift", "left shift", "z"));
  axes.push_back(KeyAxis("TurnForce", "q", "e"));
  axes.push_back(KeyAxis("Energy", "r", "f"));
  axes.push_back(KeyAxis("Slow", "x", ""));
  // The game controller: right stick up/down is Shift, right stick right turns right (TurnForce
  // negative), the shoulders raise and lower the engine, the left stick's click is Slow.
  axes.push_back(StickAxis("Shift", 3, false));
  axes.push_back(StickAxis("TurnForce", 2, true));
  axes.push_back(KeyAxis("Energy", "joystick button 5", "joystick button 4"));
  axes.push_back(KeyAxis("Slow", "joystick button 8", ""));
  // The robot and its mech besides E, F and the pointer button: climb in with X, climb out with
  // Y, the mech's gun on A (and on the on-screen buttons of the same names).
  axes.push_back(KeyAxis("MountMech", "joystick button 2", ""));
  axes.push_back(KeyAxis("LeaveMech", "joystick button 3", ""));
  axes.push_back(KeyAxis("MechFire", "joystick button 0", ""));
  return axes;
}

}  // namespace content::catalog
