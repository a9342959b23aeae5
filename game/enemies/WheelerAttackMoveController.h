#pragma once
// Attack of a wheeled droid: drive at the hero until within a distance band (entered below
// targetDistanceMin, left above targetDistanceMax), then stand, aim and fire, backing off when
// the hero drives straight at it. Out of the band and out of sight for more than 3 s, it gives up.

#include "game/enemies/AIBehaviour.h"

namespace game {

class WheelerAttackMoveController : public AIBehaviour {
 public:
  float targetDistanceFront = 2.5f;  // not consulted
  float targetDistanceBack = 1;      // not consulted
  float targetDistanceMin = 2;
  float targetDistanceMax = 3;

  void Update() override;

  bool inRange() const { return inRange_; }
  float lostTime() const { return lostTime_; }

 private:
  bool inRange_ = false;
  float noticeTime_ = -0.7f;  // no step sets it: the pause after noticing covers the first 0.1 s
  float lostTime_ = -1;
};

}  // namespace game
