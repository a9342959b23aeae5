/*
 * Checks the easing curves by properties they share, by single points worked out by hand, and by
 * which of them leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace eng;

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  // Walks the enum by number, so a curve is covered if its value lies between these two.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << e;
    // Compared exactly, so that an animated value lands on its target and not just near it.
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << e;
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << e;  // clamped
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << e;
    // Continuous near both ends (no jump on the first or last frame).
    EXPECT_NEAR(EaseValue(ease, 1e-4f), 0.0f, 0.02f) << e;
    EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-4f), 1.0f, 0.02f) << e;
  }
}

TEST(Ease, HandComputedPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. OutBounce at 0.5 is in its second arc: 7.5625 * (0.5
  // - 1.5/2.75)^2 + 0.75 = 0.765625.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InOutQuint, 0.5f, 0.5f},   {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, ElasticAndBackOvershootBounceDoesNot) {
  float elasticMax = 0, backMax = 0, bounceMax = 0;
  // Both ends are left out, so the maxima come from the inside of each curve.
  for (int i = 1; i < 100; ++i) {
    const float t = i / 100.0f;
    elasticMax = std::max(elasticMax, EaseValue(Ease::OutElastic, t));
    backMax = std::max(backMax, EaseValue(Ease::OutBack, t));
    bounceMax = std::max(bounceMax, EaseValue(Ease::OutBounce, t));
  }
  EXPECT_GT(elasticMax, 1.1f);
  EXPECT_GT(backMax, 1.05f);
  EXPECT_LE(bounceMax, 1.0f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);  // pulls back first
}
