#pragma once
// One finger on the screen, as the device reports it for this frame.

#include "engine/math/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};       // screen pixels, origin bottom-left
  Vec2 deltaPosition{0, 0};  // pixels since the last frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace eng
