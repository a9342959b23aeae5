#pragma once
// A virtual stick on the touch screen: a finger (or the mouse) that goes down on it and drags
// sets two virtual axes to its offset from the stick's centre, as a fraction of `movementRange`
// (a circle, so a diagonal reads about 0.7 on each axis). Letting go, or disabling the stick,
// returns both axes to 0. The axes go to Input::SetAxisValue, where the mobile scheme reads them.
// A UI widget that feeds Input, as OnScreenButton.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class OnScreenJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  AxisOption axesToUse = AxisOption::Both;
  float movementRange = 100;   // canvas units from the centre to full deflection
  Ref<RectTransform> handle;   // the knob that follows the finger; may be empty

  void OnDisable() override { Release(); }

  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
  void OnPointerUp(const PointerEvent&) override { Release(); }

  // The deflection now, each axis -1..1.
  Vec2 value() const { return value_; }

 private:
  void MoveTo(Vec2 screenPoint);
  void Release();
  void Feed(Vec2 value);

  Vec2 value_{0, 0};
};

}  // namespace eng
