#pragma once
// Attack of a flying droid: fly at a point just short of the hero and fire whenever the hero is in
// the weapon's range. It never gives the hero up and never writes the facing direction.

#include "game/enemies/AIBehaviour.h"

namespace game {

class HoverAttackMoveController : public AIBehaviour {
 public:
  float targetDistanceMin = 0.3f;

  void Update() override;
};

}  // namespace game
