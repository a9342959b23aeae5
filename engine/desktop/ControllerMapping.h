#pragma once
// How a game controller drives the game, through SDL's game-controller API (any pad SDL knows
// is seen with the Xbox layout). It feeds the same joystick axes and joystick buttons that the
// input table maps onto virtual axes and buttons ("Horizontal", "Vertical", "Fire1", "Jump", ...):
//
//   joystick axis 0   left stick x, right positive; the d-pad's left/right when the stick is idle
//   joystick axis 1   left stick y, UP positive; the d-pad's up/down when the stick is idle
//   joystick axis 2   right stick x, right positive
//   joystick axis 3   right stick y, up positive
//   joystick axis 4   left trigger, 0 released .. 1 fully pulled
//   joystick axis 5   right trigger, 0 .. 1
//
//   JoystickButton0   A (south)          -> Fire1, Submit in the default table
//   JoystickButton1   B (east)           -> Fire2, Cancel
//   JoystickButton2   X (west)           -> Fire3
//   JoystickButton3   Y (north)          -> Jump
//   JoystickButton4   left shoulder
//   JoystickButton5   right shoulder
//   JoystickButton6   back / select
//   JoystickButton7   start
//   JoystickButton8   left stick click
//   JoystickButton9   right stick click
//   JoystickButton10  guide
//   JoystickButton11..14  d-pad up, down, left, right
//   JoystickButton15  left trigger pulled past half way
//   JoystickButton16  right trigger pulled past half way
//
// With several controllers, the first one connected drives the game.

#include <array>

namespace eng::desktop {

// A controller's raw state, in SDL's ranges (sticks -32768..32767 with y down positive,
// triggers 0..32767) and button order (SDL_CONTROLLER_BUTTON_A ..).
struct ControllerState {
  std::array<int, 6> axes{};        // SDL_CONTROLLER_AXIS_LEFTX .. TRIGGERRIGHT
  std::array<bool, 15> buttons{};   // SDL_CONTROLLER_BUTTON_A .. DPAD_RIGHT
};

struct ControllerFeed {
  std::array<float, 6> axes{};      // joystick axes 0..5 as documented above
  std::array<bool, 17> buttons{};   // JoystickButton0..16
};

ControllerFeed MapController(const ControllerState& state);

}  // namespace eng::desktop
