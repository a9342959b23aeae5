#pragma once
// What a UI component implements to receive pointer input (mouse or a finger), and the event it
// gets. The event system finds the receiver by walking up from the graphic that was hit, so a
// button's label passes its clicks to the button.

#include "engine/math/Math.h"

namespace eng {

struct PointerEvent {
  int pointerId = -1;        // -1 the mouse, otherwise the finger id of a touch
  Vec2 position{0, 0};       // screen pixels, origin bottom-left
  Vec2 delta{0, 0};          // pixels moved since the last event of this pointer
  Vec2 pressPosition{0, 0};  // where the pointer went down
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  // Sent to the object that received the down, wherever the pointer is released.
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  // Sent when the pointer goes up over the same receiver it went down on.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Sent to the object that received the down, each time the pointer moves while held.
  virtual void OnDrag(const PointerEvent& event) = 0;
};

}  // namespace eng
