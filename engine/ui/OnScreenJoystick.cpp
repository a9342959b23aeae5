/*
 * Turns a pointer position into knob movement and axis values: MoveTo limits the offset and Feed
 * writes it, while Release centres both.
 */
#include "engine/ui/OnScreenJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

void OnScreenJoystick::MoveTo(Vec2 screenPoint) {
  const RectTransform* self = gameObject().GetComponent<RectTransform>();
  if (!self || movementRange <= 0) return;
  Vec2 offset = self->ScreenToLocal(screenPoint);
  // The unused axis is dropped before the length is limited, so sideways drift can't shorten the
  // deflection.
  if (axesToUse == AxisOption::OnlyHorizontal) offset.y = 0;
  if (axesToUse == AxisOption::OnlyVertical) offset.x = 0;
  const float length = glm::length(offset);
  // With range 100, an offset of (300, 400) has length 500 and becomes (60, 80), fed as (0.6,
  // 0.8).
  if (length > movementRange) offset *= movementRange / length;
  if (RectTransform* knob = handle.get()) knob->anchoredPosition = offset;
  Feed(offset / movementRange);
}

void OnScreenJoystick::Release() {
  if (RectTransform* knob = handle.get()) knob->anchoredPosition = Vec2(0);
  // A stick already at rest leaves the axes alone.
  if (value_ != Vec2(0)) Feed(Vec2(0));
}

void OnScreenJoystick::Feed(Vec2 value) {
  value_ = value;
  Input& input = Input::Of(world());
  if (axesToUse != AxisOption::OnlyVertical && !horizontalAxisName.empty()) input.SetAxisValue(horizontalAxisName, value.x);
  if (axesToUse != AxisOption::OnlyHorizontal && !verticalAxisName.empty()) input.SetAxisValue(verticalAxisName, value.y);
}

}  // namespace eng
