#pragma once
// What the player asks for in one physics step, as the input model reports it. Receivers (the
// flight model, the weapon controllers) see only these codes, never devices.

#include <cstdint>
#include <vector>

namespace game {

enum class ActionCode : int32_t {
  SpeedUpPressed = 0,
  SpeedDownPressed = 1,
  ForwardPressed = 2,
  BackPressed = 3,
  LeftPressed = 4,
  RightPressed = 5,
  TurnLeftPressed = 6,
  TurnRightPressed = 7,
  GunTurmPressed = 8,  // no model produces it
  EngineUpSpeedPressed = 9,
  EngineDownSpeedPressed = 10,
  SlowTransform = 11,
  WeaponFire = 12,
  WeaponSwitchDown = 13,
  WeaponSwitchUp = 14,
};

enum class InputModelType : int32_t { Mobile = 0, Keyboard = 1 };

// The codes of one physics step, in the order the model appended them.
using ActionList = std::vector<ActionCode>;

}  // namespace game
