#pragma once
// A sprite (or a plain colour when it has none) drawn over the element's rectangle. Bars and
// cool-down dials are Filled images whose fillAmount shows a fraction.

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Sprite sprite;                  // empty: the rectangle is filled with `color`
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;             // which edge or corner the fill grows from (0 left/bottom)
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Fraction shown by a Filled image, 0..1 (clamped), default 1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float value);

 private:
  float fillAmount_ = 1;
};

}  // namespace eng
