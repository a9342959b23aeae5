#pragma once
// Feeds the engine's Input from SDL: keyboard and mouse as events arrive, fingers as touches
// (which the UI's event system turns into pointer presses), and the first game controller as
// joystick axes and buttons (ControllerMapping.h). Positions become drawable pixels with the
// origin at the bottom left, as Input reads them.

#include <SDL.h>

#include <map>
#include <set>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace eng {
class Input;
}

namespace eng::desktop {

class DeviceInput {
 public:
  DeviceInput();
  DeviceInput(const DeviceInput&) = delete;
  DeviceInput& operator=(const DeviceInput&) = delete;
  ~DeviceInput();

  // The window's size in screen points and in drawable pixels (they differ on high-DPI screens).
  void SetWindowSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  void HandleEvent(const SDL_Event& event, Input& input);
  // Once per frame, before Input takes the frame's state: touches and the controller.
  void Feed(Input& input);

  bool controllerConnected() const { return controller_ != nullptr; }

 private:
  Vec2 ToPixels(float x, float y) const;
  Vec2 ToPixelsFromNormalised(float x, float y) const;
  void OpenFirstController();
  void CloseController(SDL_JoystickID id, Input& input);
  void TrackFinger(const SDL_TouchFingerEvent& finger);

  int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
  SDL_GameController* controller_ = nullptr;
  bool controllerSubsystem_ = false;
  std::map<SDL_FingerID, Touch> fingers_;
  // Fingers lifted in the frame they touched down: shown as begun this frame, ended the next,
  // so that a quick tap still presses and releases what it hit.
  std::set<SDL_FingerID> liftedAfterBegin_;
  bool touchesChanged_ = false;
};

}  // namespace eng::desktop
