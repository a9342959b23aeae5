/*
 * Turns one raw controller snapshot into joystick axes and buttons, keeping nothing between calls.
 * Sticks and triggers are scaled first; the d-pad and the two trigger buttons then work from those
 * scaled values, so the order matters.
 */
#include "engine/desktop/ControllerMapping.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng::desktop {
namespace {

// A full negative push is -32768 / 32767, just past -1, so the clamp keeps both ends equal.
float Stick(int raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }
float Trigger(int raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, 0.0f, 1.0f); }

}  // namespace

ControllerFeed MapController(const ControllerState& s) {
  ControllerFeed feed;
  const auto& b = s.buttons;
  feed.axes[0] = Stick(s.axes[SDL_CONTROLLER_AXIS_LEFTX]);
  feed.axes[1] = -Stick(s.axes[SDL_CONTROLLER_AXIS_LEFTY]);
  feed.axes[2] = Stick(s.axes[SDL_CONTROLLER_AXIS_RIGHTX]);
  feed.axes[3] = -Stick(s.axes[SDL_CONTROLLER_AXIS_RIGHTY]);
  feed.axes[4] = Trigger(s.axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT]);
  feed.axes[5] = Trigger(s.axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT]);
  // The d-pad steers too, where the stick rests (below SDL's usual dead zone).
  const float dpadX = (b[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] ? 1.0f : 0.0f) - (b[SDL_CONTROLLER_BUTTON_DPAD_LEFT] ? 1.0f : 0.0f);
  const float dpadY = (b[SDL_CONTROLLER_BUTTON_DPAD_UP] ? 1.0f : 0.0f) - (b[SDL_CONTROLLER_BUTTON_DPAD_DOWN] ? 1.0f : 0.0f);
  constexpr float kIdle = 8000.0f / 32767.0f;
  // Opposite directions pressed together cancel to 0 and leave the stick alone. The limit is about
  // 0.244: a raw 5000 (0.153) gives way to the d-pad, a raw 9000 (0.275) does not.
  if (dpadX != 0 && std::abs(feed.axes[0]) < kIdle) feed.axes[0] = dpadX;
  if (dpadY != 0 && std::abs(feed.axes[1]) < kIdle) feed.axes[1] = dpadY;

  // The place in this list is the JoystickButton number, so moving an entry rebinds that button.
  const int order[15] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                         SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                         SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_BACK,
                         SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_LEFTSTICK,
                         SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_GUIDE,
                         SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                         SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
  for (int i = 0; i < 15; ++i) feed.buttons[i] = b[order[i]];
  // Just over half counts: a raw 16384 presses, 16383 does not.
  feed.buttons[15] = feed.axes[4] > 0.5f;
  feed.buttons[16] = feed.axes[5] > 0.5f;
  return feed;
}

}  // namespace eng::desktop
