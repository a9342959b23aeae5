#pragma once
// A virtual button on the touch screen: held while a finger (or the mouse) is down on it. It
// holds the virtual button `buttonName` (the mobile fire button, "Fire2") and, when `axisName`
// is set, holds that axis at `axisValue` (an up or down arrow for "Shift" or "Energy").
// Letting go, or disabling it, releases both. A UI widget that feeds Input: engine/ui builds on
// engine/input, never the other way round.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class OnScreenButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::string buttonName;   // empty: no virtual button
  std::string axisName;     // empty: no axis
  float axisValue = 1;      // the axis value while held

  void OnDisable() override { SetHeld(false); }
  void OnPointerDown(const PointerEvent&) override { SetHeld(true); }
  void OnPointerUp(const PointerEvent&) override { SetHeld(false); }

  bool held() const { return held_; }

 private:
  void SetHeld(bool held);
  bool held_ = false;
};

}  // namespace eng
