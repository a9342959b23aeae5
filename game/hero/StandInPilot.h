#pragma once
// Flies the stand-in hero until the flying hero and its flight model exist: forward, back and
// sideways codes move it over the ground at a fixed height, the turn codes turn it, and it fires
// the current weapon of its weapon controller while the fire code is in the list.

#include "game/shared/ActionModel.h"

namespace game {

class StandInPilot : public ActionModel {
 public:
  float speed = 12;      // scene units per second
  float turnRate = 90;   // degrees per second

  void ApplyPhysicActions(const ActionList& actions) override;
};

}  // namespace game
