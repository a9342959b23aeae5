/*
 * Checks the scalar helpers of the math library and SmoothDamp on vectors: blending, stepping,
 * wrapping, angle differences, damping and tolerant comparison. Single-call functions run through
 * tables of cases that include the ends of their range, values beyond it and degenerate input.
 * Damping is simulated over many frames instead, since its promises of steady approach, no
 * overshoot and a speed limit only show over time. SmoothDamp also needs its velocity variable
 * kept from one call to the next.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng::math {
namespace {

// Three inputs and a result; `c` is the blend factor in the Lerp tests and the largest step in the
// MoveTowards test.
struct Case3 { float a, b, c, expected; };

TEST(MathScalar, LerpClampsAndLerpUnclampedExtrapolates) {
  const Case3 clamped[] = {{0, 10, 0.25f, 2.5f}, {0, 10, 2, 10}, {0, 10, -1, 0}, {5, -5, 0.5f, 0}};
  for (const Case3& c : clamped) EXPECT_FLOAT_EQ(Lerp(c.a, c.b, c.c), c.expected) << c.c;
  const Case3 unclamped[] = {{0, 10, 0.25f, 2.5f}, {0, 10, 2, 20}, {0, 10, -1, -10}};
  for (const Case3& c : unclamped) EXPECT_FLOAT_EQ(LerpUnclamped(c.a, c.b, c.c), c.expected) << c.c;
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 30), 1.0f);
  // A range of zero width gives 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(InverseLerp(3, 3, 7), 0.0f);
}

// The step is a size, and its direction comes from the two ends: from -2 towards -8 by 4 gives -6.
TEST(MathScalar, MoveTowardsNeverOvershoots) {
  const Case3 cases[] = {
      {0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {-2, -8, 4, -6}, {5, 5, 1, 5}, {0, 10, 10, 10}, {0, 10, 0, 0},
  };
  for (const Case3& c : cases) EXPECT_FLOAT_EQ(MoveTowards(c.a, c.b, c.c), c.expected) << c.a << " -> " << c.b;
}

TEST(MathScalar, RepeatWrapsIntoTheLength) {
  struct Case { float t, length, expected; };
  // Unlike fmod, the result does not take the sign of a negative input: -1 over a length of 3
  // gives 2. The length itself wraps to 0.
  const Case cases[] = {{5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {-3, 3, 0}, {0, 3, 0}, {7.5f, 2.5f, 0}, {-0.5f, 360, 359.5f}};
  for (const Case& c : cases) EXPECT_NEAR(Repeat(c.t, c.length), c.expected, 1e-4f) << c.t << " % " << c.length;
}

TEST(MathScalar, PingPongBouncesBetweenZeroAndLength) {
  struct Case { float t, expected; };
  // With a length of 3 the pattern repeats every 6: 4 gives 6 - 4 = 2, and -1 counts as 5, which
  // gives 1.
  const Case cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 2}, {6, 0}, {7, 1}, {9, 3}, {-1, 1}, {-4, 2}, {2.5f, 2.5f}};
  for (const Case& c : cases) EXPECT_NEAR(PingPong(c.t, 3), c.expected, 1e-5f) << c.t;
}

TEST(MathScalar, DeltaAngleIsTheShortestSignedDifference) {
  struct Case { float current, target, expected; };
  // The difference is wrapped into the range above -180 up to and including 180, so a half turn
  // comes out as +180 whichever way it was given. From 179 to -179, -358 + 360 = 2.
  const Case cases[] = {
      {0, 90, 90}, {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180},
      {1080, 90, 90}, {-45, 45, 90}, {30, 30, 0}, {0, 540, 180}, {179, -179, 2},
  };
  for (const Case& c : cases) EXPECT_NEAR(DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
}

TEST(MathScalar, AngleBlendsGoTheShortWay) {
  // The blend adds half of the signed difference of 20 to 350 and does not wrap the sum, so it
  // reads 360, not 0.
  EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(LerpAngle(10, 350, 0.5f), 0, 1e-4f);
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // When the step covers the whole difference, the target comes back as given: 10, not 370.
  EXPECT_NEAR(MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
}

TEST(MathScalar, DampZeroReachesAtOnceAndHugeHolds) {
  const float dt = 1.0f / 60.0f;
  EXPECT_EQ(Damp(2, 10, 0, dt), 10);
  // A negative damping time is treated like zero, which lands on the target exactly.
  EXPECT_EQ(Damp(2, 10, -1, dt), 10);
  EXPECT_NEAR(Damp(2, 10, 1e6f, dt), 2, 1e-5f);
  EXPECT_EQ(Damp(2, 10, 0.5f, 0), 2);  // no time, no change
}

TEST(MathScalar, DampApproachesWithoutOvershoot) {
  const float dt = 1.0f / 60.0f;
  float value = 0;
  float previous = value;
  for (int frame = 0; frame < 600; ++frame) {
    value = Damp(value, 1, 0.1f, dt);
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 1.0f);
    previous = value;
  }
  EXPECT_NEAR(value, 1.0f, 1e-4f);
  // Larger damping times are slower.
  EXPECT_LT(Damp(0, 1, 1.0f, dt), Damp(0, 1, 0.1f, dt));
}

// Steps SmoothDamp for `seconds` and returns every value it produced.
std::vector<float> RunSmoothDamp(float from, float to, float smoothTime, float dt, float seconds,
                                 float maxSpeed = kInfinity) {
  std::vector<float> values;
  // The velocity starts at rest and lives across the loop, because SmoothDamp both reads and
  // updates it; resetting it per step would lose the build-up of speed.
  float value = from, velocity = 0;
  for (float t = 0; t < seconds; t += dt) {
    value = SmoothDamp(value, to, velocity, smoothTime, dt, maxSpeed);
    values.push_back(value);
  }
  return values;
}

TEST(MathScalar, SmoothDampConvergesWithoutOvershoot) {
  struct Case { float from, to, smoothTime, dt; };
  // The third case takes steps ten times longer than the smoothing time, where a plain integration
  // could shoot past the target; the last has a smoothing time of zero.
  const Case cases[] = {
      {0, 10, 0.3f, 1.0f / 60}, {10, 0, 0.3f, 1.0f / 60}, {0, 10, 0.05f, 0.5f}, {-5, 5, 1.0f, 1.0f / 30}, {0, 1, 0, 0.1f},
  };
  for (const Case& c : cases) {
    const std::vector<float> values = RunSmoothDamp(c.from, c.to, c.smoothTime, c.dt, 20);
    // Multiplying by the direction lets the same two checks serve rising and falling cases; for 10
    // to 0 it is -1.
    const float direction = Sign(c.to - c.from);
    float previous = c.from;
    for (float v : values) {
      EXPECT_GE((v - previous) * direction, -1e-6f) << "went backwards, case " << c.from << " -> " << c.to;
      EXPECT_LE((v - c.to) * direction, 1e-6f) << "overshot, case " << c.from << " -> " << c.to;
      previous = v;
    }
    EXPECT_NEAR(values.back(), c.to, 1e-3f) << c.from << " -> " << c.to << " smooth " << c.smoothTime;
  }
}

TEST(MathScalar, SmoothDampRespectsMaxSpeed) {
  const std::vector<float> values = RunSmoothDamp(0, 100, 0.1f, 0.01f, 1.0f, 5.0f);
  // The limit is 5 units per second for 1 second; the margins leave room for the time spent
  // getting up to speed and for rounding in the step count.
  EXPECT_LE(values.back(), 5.5f);  // about 5 units in one second
  EXPECT_GT(values.back(), 4.0f);
}

TEST(MathScalar, SmoothDampOfVectorsConvergesPerAxis) {
  Vec3 value{0, 0, 0}, velocity{0, 0, 0};
  const Vec3 target{1, -2, 3};
  for (int frame = 0; frame < 600; ++frame) value = SmoothDamp(value, target, velocity, 0.2f, 1.0f / 60);
  EXPECT_LT(glm::length(value - target), 1e-3f);
}

TEST(MathScalar, SmoothDampOfVectorsLimitsTheSpeedNotEachAxis) {
  Vec3 value{0, 0, 0}, velocity{0, 0, 0};
  const Vec3 target{100, 100, 100};
  for (int step = 0; step < 100; ++step) value = SmoothDamp(value, target, velocity, 0.1f, 0.01f, 5.0f);
  // Limiting each axis to 5 would allow a length of 5 x the square root of 3, about 8.7, so this
  // bound tells the two apart.
  EXPECT_LE(glm::length(value), 5.5f);  // about 5 units in one second, diagonal or not
  EXPECT_GT(glm::length(value), 4.0f);
  EXPECT_NEAR(value.x, value.y, 1e-4f);
}

TEST(MathScalar, SmoothDampOfVectorsDoesNotOvershoot) {
  Vec3 value{0, 0, 0}, velocity{0, 0, 0};
  const Vec3 target{1, 2, 0};
  for (int step = 0; step < 200; ++step) {
    value = SmoothDamp(value, target, velocity, 0.05f, 0.25f);
    // The start is the origin, so `target` is also the direction of travel, and a positive dot
    // product would mean the value had gone past it. Each step is five times the smoothing time.
    EXPECT_LE(Dot(value - target, target), 1e-5f);
  }
  EXPECT_LT(glm::length(value - target), 1e-3f);
}

TEST(MathScalar, ApproximatelyIsRelativeAndTolerantNearZero) {
  struct Case { float a, b; bool expected; };
  // The allowance grows with the size of the numbers: a gap of 0.5 passes at a million, while
  // 0.001 fails at 1. Near zero a small fixed allowance takes over, between 1e-7 and 1e-5.
  const Case cases[] = {
      {1, 1, true}, {1, 1 + 1e-7f, true}, {1, 1.001f, false}, {0, 1e-7f, true}, {0, 1e-5f, false},
      {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false}, {-3, 3, false}, {0.1f + 0.2f, 0.3f, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(MathScalar, ClampAndSign) {
  EXPECT_EQ(Clamp(5, 0, 3), 3);
  EXPECT_EQ(Clamp(-1, 0, 3), 0);
  EXPECT_FLOAT_EQ(Clamp01(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0.0f);
  // Zero counts as positive, so Sign returns 1 or -1 here and multiplying by it does not wipe out
  // a value.
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(-2.0f), -1.0f);
}

}  // namespace
}  // namespace eng::math
