#pragma once
// The hit points of a tag-path receiver (robot, car, hero): kept in an on-screen slider when one
// is set, else in the component's own `health` field, so that a missing bar is no crash.

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

inline float ReadBar(const eng::Ref<eng::Slider>& bar, float fallback) { return bar ? bar->value() : fallback; }
inline void WriteBar(const eng::Ref<eng::Slider>& bar, float value) {
  if (bar) bar->SetValue(value);
}

}  // namespace game
