#pragma once
// A value between minValue and maxValue, shown by a fill rectangle and a handle and dragged by
// the player. Health bars are sliders that game code sets and the player never touches
// (interactable false).
//
// The value is always inside the range (and a whole number with wholeNumbers); changing it, or
// a range change that moves it, calls onValueChanged with the new value.

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;    // stretched from the start edge to the value; may be empty
  Ref<RectTransform> handleRect;  // placed at the value; may be empty
  UIFloatEvent onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as a fraction of the range, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  void OnPointerDown(const PointerEvent& event) override { DragTo(event.position); }
  void OnDrag(const PointerEvent& event) override { DragTo(event.position); }

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void DragTo(Vec2 screenPoint);
  void UpdateVisuals();

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace eng
