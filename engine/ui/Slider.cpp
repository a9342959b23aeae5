/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and handle. Every
 * change goes through Set, which limits the value, stores it, moves the visuals and then notifies,
 * so a listener already sees the new state. Dragging turns a screen point into a fraction of the
 * track and takes the same path.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

float Slider::Clamped(float v) const {
  // NaN would pass through the clamp and never compare equal, so it becomes the minimum.
  if (std::isnan(v)) v = minValue_;
  // minValue may be above maxValue; sorting them gives the clamp valid bounds.
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  v = math::Clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamped(v);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it shows as the start.
  if (minValue_ == maxValue_) return 0;
  return math::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * math::Clamp01(fraction)); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  SetValue(value_);
  // Needed even when the value stays the same, as its fraction changes: 5 is half of 0..10 but a
  // quarter of 0..20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

void Slider::DragTo(Vec2 screenPoint) {
  if (!IsInteractable()) return;
  // The fill's parent is the track the value runs along; without a fill, the slider itself.
  const GameObject* track = &gameObject();
  if (RectTransform* fill = fillRect.get(); fill && fill->transform().parent()) {
    track = &fill->transform().parent()->gameObject();
  }
  const Rect area = RectTransform::FrameOf(*track).rect;
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float fraction = horizontal ? (area.width > 0 ? (screenPoint.x - area.x) / area.width : 0)
                              : (area.height > 0 ? (screenPoint.y - area.y) / area.height : 0);
  // A point a quarter of the way from the left reads 0.75 when the slider runs right to left.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) fraction = 1 - fraction;
  SetNormalizedValue(fraction);
}

void Slider::UpdateVisuals() {
  const float f = normalizedValue();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  if (RectTransform* fill = fillRect.get()) {
    Vec2 min{0, 0}, max{1, 1};
    // At fraction 0.3 a reversed fill spans 0.7 to 1, and a normal one 0 to 0.3. Only the anchors
    // change, so sizeDelta keeps any margin.
    if (reversed) min[axis] = 1 - f;
    else max[axis] = f;
    fill->anchorMin = min;
    fill->anchorMax = max;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 min{0, 0}, max{1, 1};
    min[axis] = max[axis] = reversed ? 1 - f : f;
    handle->anchorMin = min;
    handle->anchorMax = max;
  }
}

}  // namespace eng
