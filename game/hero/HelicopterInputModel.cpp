/*
 * Translates axis and button readings into one physics step's action codes, using either the
 * keyboard or the mobile scheme. ProcessingInput empties the caller's list and lets one scheme
 * append to it. Both take the vertical axis through Pitch, so the inversion setting acts the same
 * in each, and BySign turns a signed axis into at most one of two opposite codes.
 */
#include "game/hero/HelicopterInputModel.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {
namespace {

// Appends `positive` for a value above 0 and `negative` for one below.
void BySign(ActionList& list, float value, ActionCode positive, ActionCode negative) {
  // Exactly 0 adds neither code, so a released axis leaves no trace in the list.
  if (value > 0) list.push_back(positive);
  else if (value < 0) list.push_back(negative);
}

}  // namespace

void HelicopterInputModel::ProcessingInput(ActionList& list) {
  // The caller reuses the list, so without this the previous step's codes would be applied again.
  list.clear();
  if (inputModelType == InputModelType::Mobile) {
    MobileBehavior(list);
  } else {
    KeyboardBehavior(list);
  }
}

float HelicopterInputModel::Pitch(const eng::Input& input) const {
  const float vertical = input.GetAxis("Vertical");
  return invertPitch ? -vertical : vertical;
}

void HelicopterInputModel::KeyboardBehavior(ActionList& list) const {
  const eng::Input& input = eng::Input::Of(world());
  using A = ActionCode;
  BySign(list, input.GetAxis("Shift"), A::SpeedUpPressed, A::SpeedDownPressed);
  BySign(list, Pitch(input), A::ForwardPressed, A::BackPressed);
  BySign(list, input.GetAxis("Horizontal"), A::RightPressed, A::LeftPressed);
  BySign(list, input.GetAxis("Energy"), A::EngineUpSpeedPressed, A::EngineDownSpeedPressed);
  // The positive side of this axis is left, the reverse of "Horizontal".
  BySign(list, input.GetAxis("TurnForce"), A::TurnLeftPressed, A::TurnRightPressed);
  if (input.GetAxis("Slow") != 0) list.push_back(A::SlowTransform);
  if (input.GetButton("Fire1")) list.push_back(A::WeaponFire);
  const float wheel = input.GetAxis("Mouse ScrollWheel");
  if (wheel < 0) list.push_back(A::WeaponSwitchDown);
  if (wheel > 0) list.push_back(A::WeaponSwitchUp);
}

void HelicopterInputModel::MobileBehavior(ActionList& list) const {
  const eng::Input& input = eng::Input::Of(world());
  using A = ActionCode;
  const float vertical = Pitch(input);
  const float horizontal = input.GetAxis("Horizontal");
  // Both axes must be under the threshold, but slow and movement codes can still occur together:
  // with the defaults, a stick at 0.3 forward and 0 sideways gives SlowTransform and
  // ForwardPressed, while 0.1 gives SlowTransform alone.
  if (std::fabs(horizontal) < SlowBoarder && std::fabs(vertical) < SlowBoarder) list.push_back(A::SlowTransform);
  if (std::fabs(vertical) > MinSensitive) BySign(list, vertical, A::ForwardPressed, A::BackPressed);
  if (std::fabs(horizontal) > MinSensitive) BySign(list, horizontal, A::RightPressed, A::LeftPressed);
  BySign(list, input.GetAxis("Energy"), A::EngineUpSpeedPressed, A::EngineDownSpeedPressed);
  BySign(list, input.GetAxis("Shift"), A::SpeedUpPressed, A::SpeedDownPressed);
  BySign(list, input.GetAxis("TurnForce"), A::TurnLeftPressed, A::TurnRightPressed);
  if (input.GetButton("Fire2")) list.push_back(A::WeaponFire);
}

}  // namespace game
