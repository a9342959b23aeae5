#pragma once
// Easing curves: maps the linear progress of a tween (0..1) to the progress of its value.
// Every curve gives exactly 0 at 0 and exactly 1 at 1; Elastic and Back overshoot in between.

namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The ease of every tween that is not given one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t (clamped to 0..1).
float EaseValue(Ease ease, float t);

}  // namespace eng
