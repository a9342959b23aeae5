#pragma once
// Attack of a fixed gun droid: turn the head towards the hero within a rotation arc around the
// behaviour's own heading and fire whenever the hero is in range. It never gives the hero up.

#include "game/shared/TransformRef.h"
#include "game/enemies/AIBehaviour.h"

namespace game {

class StaticAttackController : public AIBehaviour {
 public:
  bool lockVerticalRotation = true;
  float rotationSpeed = 1;
  float rotationAngle = 360;  // degrees: the whole arc the head may point into
  TransformRef head;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
