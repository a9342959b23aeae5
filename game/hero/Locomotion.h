#pragma once
// Feeds the robot's speed and turn direction into its animator with damping that depends on the
// state layer 0 is in: speed jumps while idle, the turn rate is smoothed only while walking or
// blending, and the direction is held while turning on the spot or blending.

#include "engine/animation/Animator.h"

namespace game {

class Locomotion {
 public:
  explicit Locomotion(eng::Animator& animator);

  // speed 0..6, direction in degrees -180..180, for a frame of `deltaTime` seconds.
  void Do(float speed, float direction, float deltaTime);

  eng::Animator* m_Animator;
  int m_SpeedId, m_AgularSpeedId, m_DirectionId;  // parameter hashes, computed once
  float m_SpeedDampTime = 0.1f;
  float m_AnguarSpeedDampTime = 0.25f;
  float m_DirectionResponseTime = 0.2f;

  // A damping time this long holds a parameter where it is.
  static constexpr float kHold = 1000000;
};

}  // namespace game
