/*
 * Translates SDL events and controller state into calls on Input. Keys, mouse and wheel go
 * straight through in HandleEvent, while finger events only update the fingers_ table, which Feed
 * hands over once per frame. The controller is polled in Feed rather than followed by events.
 * SetWindowSize must have run with the current sizes before positions are converted, since both
 * conversions use them.
 */
#include "engine/desktop/DeviceInput.h"

#include "engine/desktop/ControllerMapping.h"
#include "engine/desktop/KeyMapping.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"

namespace eng::desktop {

DeviceInput::DeviceInput() {
  // Controllers are optional: a machine without the joystick subsystem still plays by keyboard.
  controllerSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (controllerSubsystem_) OpenFirstController();
}

// The controller has to be closed before the subsystem it belongs to is shut down.
DeviceInput::~DeviceInput() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Sizes are kept at 1 or more because the window size is a divisor in the conversions.
void DeviceInput::SetWindowSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  drawableWidth_ = std::max(drawableWidth, 1);
  drawableHeight_ = std::max(drawableHeight, 1);
}

// Scales points to pixels and flips y: with a 1280x720 window and 2560x1440 pixels, (100, 50)
// becomes (200, 1340).
Vec2 DeviceInput::ToPixels(float x, float y) const {
  const float sx = static_cast<float>(drawableWidth_) / windowWidth_;
  const float sy = static_cast<float>(drawableHeight_) / windowHeight_;
  return {x * sx, static_cast<float>(drawableHeight_) - y * sy};
}

// SDL gives finger positions as fractions from the top left, so y 0.25 on 1440 pixels becomes
// 1080.
Vec2 DeviceInput::ToPixelsFromNormalised(float x, float y) const {
  return {x * drawableWidth_, (1.0f - y) * drawableHeight_};
}

// Stops at the first controller that opens and skips those that fail; does nothing while one is
// already open.
void DeviceInput::OpenFirstController() {
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    if (controller_) Log::Info(std::string("Game controller connected: ") + SDL_GameControllerName(controller_));
  }
}

// Removal events carry an instance id, not a device index, so the open controller is compared by
// that; removing another one changes nothing.
void DeviceInput::CloseController(SDL_JoystickID id, Input& input) {
  if (!controller_ || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) != id) return;
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  // Nothing stays held by a controller that is gone.
  for (int a = 0; a < 6; ++a) input.SetJoystickAxis(a, 0);
  for (int b = 0; b < 17; ++b) input.SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b), false);
  // Another connected controller takes over; controller_ had to be null for this search to run.
  OpenFirstController();
}

void DeviceInput::TrackFinger(const SDL_TouchFingerEvent& finger) {
  touchesChanged_ = true;
  const Vec2 at = ToPixelsFromNormalised(finger.x, finger.y);
  if (finger.type == SDL_FINGERDOWN) {
    // The smallest finger number not in use, as phones number fingers.
    const auto taken = [&](int candidate) {
      for (const auto& entry : fingers_) {
        if (entry.second.fingerId == candidate) return true;
      }
      return false;
    };
    // With 0 and 2 in use the new finger gets 1. A lifted finger keeps its number until Feed has
    // delivered its end.
    int id = 0;
    while (taken(id)) ++id;
    liftedAfterBegin_.erase(finger.fingerId);
    fingers_[finger.fingerId] = Touch{id, at, Vec2(0), TouchPhase::Began, 1};
    return;
  }
  auto it = fingers_.find(finger.fingerId);
  if (it == fingers_.end()) return;
  Touch& touch = it->second;
  // Movement adds up over all events since the last Feed, and must be taken before the position is
  // overwritten.
  touch.deltaPosition += at - touch.position;
  touch.position = at;
  if (finger.type == SDL_FINGERUP) {
    // The phase stays Began here, or the game would never see the press; Feed turns it into Ended
    // afterwards.
    if (touch.phase == TouchPhase::Began) liftedAfterBegin_.insert(finger.fingerId);
    else touch.phase = TouchPhase::Ended;
  } else if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
}

void DeviceInput::HandleEvent(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Held keys make the system send repeated presses; only real changes count.
      if (event.key.repeat) break;
      const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
      if (key != KeyCode::None) input.SetKey(key, event.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come as touches
      input.SetMousePosition(ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      // Movement is scaled like a position, but y only changes sign because a difference has no
      // origin.
      input.AddMouseDelta(Vec2(event.motion.xrel * static_cast<float>(drawableWidth_) / windowWidth_,
                               -event.motion.yrel * static_cast<float>(drawableHeight_) / windowHeight_));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      input.SetMousePosition(ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      const int button = MouseButtonFromSdl(event.button.button);
      if (button >= 0) input.SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A "natural scrolling" system reports the wheel reversed; the game wants the wheel's own turn.
      input.AddScroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TrackFinger(event.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (!controller_) OpenFirstController();
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(event.cdevice.which, input);
      break;
    default:
      break;
  }
}

// Hands over the touches if something changed, then prepares them for the next frame, then polls
// the controller.
void DeviceInput::Feed(Input& input) {
  if (touchesChanged_) {
    std::vector<Touch> touches;
    for (const auto& [id, touch] : fingers_) touches.push_back(touch);
    input.SetTouches(std::move(touches));
    touchesChanged_ = false;
    // What Input itself does with its copy: lifted fingers go, the rest rest.
    std::erase_if(fingers_, [](const auto& f) { return f.second.phase == TouchPhase::Ended; });
    for (auto& [id, touch] : fingers_) {
      // A quick tap goes out as Began in this call and is stored as Ended for the next one.
      touch.phase = liftedAfterBegin_.count(id) ? TouchPhase::Ended : TouchPhase::Stationary;
      touch.deltaPosition = Vec2(0);
    }
    // Forces another handover next frame, so the tap's end arrives even if no finger event comes
    // in between.
    touchesChanged_ = !liftedAfterBegin_.empty();
    liftedAfterBegin_.clear();
  }
  if (!controller_) return;
  ControllerState state;
  for (int a = 0; a < 6; ++a) state.axes[a] = SDL_GameControllerGetAxis(controller_, static_cast<SDL_GameControllerAxis>(a));
  for (int b = 0; b < 15; ++b) {
    state.buttons[b] = SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(b)) != 0;
  }
  const ControllerFeed feed = MapController(state);
  for (int a = 0; a < 6; ++a) input.SetJoystickAxis(a, feed.axes[a]);
  for (int b = 0; b < 17; ++b) {
    input.SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b), feed.buttons[b]);
  }
}

}  // namespace eng::desktop
