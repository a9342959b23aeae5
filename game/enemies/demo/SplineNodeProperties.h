#pragma once
// Marks a scene object as a node of a camera path: the object's pose is the node's, these fields
// name it and say how long the camera stays there.

#include <string>

#include "engine/core/Component.h"

namespace game {

class SplineNodeProperties : public eng::Component {
 public:
  float BreakTime = 0;  // seconds the camera rests at this node
  std::string Name;     // empty: the object's name
};

}  // namespace game
