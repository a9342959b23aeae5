#include "engine/ui/Image.h"

#include <cmath>

namespace eng {

void Image::SetFillAmount(float value) {
  // A bar fed with hp / 0 gets NaN; showing it empty is the honest picture.
  fillAmount_ = std::isnan(value) ? 0.0f : math::Clamp01(value);
}

}  // namespace eng
