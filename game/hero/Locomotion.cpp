/*
 * Do reads the state of layer 0 before it writes anything, because that state and the transition
 * flag choose the damping time for each of the three parameters. States and parameters are
 * compared and written by hashes made once, so no string is hashed per frame.
 */
#include "game/hero/Locomotion.h"

namespace game {

namespace {
const int kIdle = eng::Animator::StringToHash("Locomotion.Idle");
const int kTurnOnSpot = eng::Animator::StringToHash("Locomotion.TurnOnSpot");
const int kPlantLeft = eng::Animator::StringToHash("Locomotion.PlantNTurnLeft");
const int kPlantRight = eng::Animator::StringToHash("Locomotion.PlantNTurnRight");
const int kWalkRun = eng::Animator::StringToHash("Locomotion.WalkRun");
}  // namespace

Locomotion::Locomotion(eng::Animator& animator)
    : m_Animator(&animator),
      m_SpeedId(eng::Animator::StringToHash("Speed")),
      m_AgularSpeedId(eng::Animator::StringToHash("AngularSpeed")),
      m_DirectionId(eng::Animator::StringToHash("Direction")) {}

void Locomotion::Do(float speed, float direction, float deltaTime) {
  const eng::AnimatorStateInfo state = m_Animator->GetCurrentAnimatorStateInfo(0);
  const bool inTransition = m_Animator->IsInTransition(0);
  const int s = state.fullPathHash;
  const bool idle = s == kIdle;
  // The two plant turns count as turning on the spot too, so the direction is held in all three
  // states.
  const bool turning = s == kTurnOnSpot || s == kPlantLeft || s == kPlantRight;
  const bool walkRun = s == kWalkRun;

  const float speedDamp = idle ? 0 : m_SpeedDampTime;
  const float angularDamp = (walkRun || inTransition) ? m_AnguarSpeedDampTime : 0;
  const float directionDamp = (turning || inTransition) ? kHold : 0;

  m_Animator->SetFloat(m_SpeedId, speed, speedDamp, deltaTime);
  // An angle becomes a rate by dividing it by the response time: 90 degrees over 0.2 s gives 450
  // degrees per second. The response time must not be zero.
  m_Animator->SetFloat(m_AgularSpeedId, direction / m_DirectionResponseTime, angularDamp, deltaTime);
  m_Animator->SetFloat(m_DirectionId, direction, directionDamp, deltaTime);
}

}  // namespace game
