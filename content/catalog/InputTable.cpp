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

}  // namespace

std::vector<eng::InputAxisDefinition> GameInputAxes() {
  std::vector<eng::InputAxisDefinition> axes = eng::Input::DefaultAxes();
  axes.push_back(KeyAxis("Shift", "left shift", "z"));
  axes.push_back(KeyAxis("TurnForce", "q", "e"));
  axes.push_back(KeyAxis("Energy", "r", "f"));
  axes.push_back(KeyAxis("Slow", "x", ""));
  return axes;
}

}  // namespace content::catalog
