#pragma once
// Steers the demonstration's ball from the player's "Horizontal" and "Vertical" axes: its motor's
// movement direction is the stick in world x and z, at most length 1.

#include "engine/core/Component.h"

namespace game {

class DemoMotorInput : public eng::Component {
 public:
  void Update() override;
};

}  // namespace game
