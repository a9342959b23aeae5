/*
 * Checks the vector helpers against tables of inputs and results worked out by hand. Most tests
 * define a local Case type, fill a table with ordinary, boundary and degenerate inputs, and run
 * one loop over it, so a new situation is usually one more row. The tests share nothing but the
 * constants below. Comparisons that depend on angles state their own tolerance, while the plainer
 * arithmetic uses VecNear's default.
 */
#include "engine/math/Math.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace eng::math {
namespace {

using test::VecNear;

// Negatives of kRight, kUp and kForward, which point along +x, +y and +z in these tables.
const Vec3 kLeft{-1, 0, 0}, kDown{0, -1, 0}, kBack{0, 0, -1};
// The square root of one half, not 0.5: both components of a unit vector at 45 degrees between two
// axes.
constexpr float kHalf = 0.70710678f;

// Only direction counts, so (0, 0, 7) is at 0 degrees from kForward. For kRight and (-1, 1, 0) the
// dot product is -1 and the lengths are 1 and sqrt(2), giving a cosine of -0.707 and so 135
// degrees. A zero vector has no direction and must yield 0 rather than NaN.
TEST(MathVector, AngleIsUnsignedAndIgnoresLength) {
  struct Case { Vec3 from, to; float degrees; };
  const Case cases[] = {
      {kForward, kRight, 90}, {kForward, kBack, 180}, {kForward, {0, 0, 7}, 0}, {{1, 1, 0}, kRight, 45},
      {kRight, {-1, 1, 0}, 135}, {{0, 0, 0}, kUp, 0}, {kUp, {0, 0, 0}, 0}, {{1, 2, 3}, {1, 2, 3}, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-3f) << c.from << " " << c.to;
}

// The sign follows the side of the axis on which cross(from, to) lies: kForward x kRight is (0, 1,
// 0), so the angle is positive about kUp and negative about kDown. The axis (0, 5, 0) shows that
// its length has no influence. For opposite vectors the cross product vanishes and gives no sign,
// and the table fixes the answer at +180.
TEST(MathVector, SignedAngleTakesItsSignFromTheTurnAboutTheAxis) {
  struct Case { Vec3 from, to, axis; float degrees; };
  const Case cases[] = {
      {kForward, kRight, kUp, 90},       // the same turn as a positive yaw
      {kForward, kLeft, kUp, -90},
      {kForward, kRight, kDown, -90},
      {kForward, kDown, kRight, 90},     // the same turn as a positive pitch
      {kRight, kUp, kForward, 90},       // the same turn as a positive roll
      {kForward, {1, 0, 1}, {0, 5, 0}, 45},
      {kForward, kBack, kUp, 180},
      {kForward, kForward, kUp, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-3f) << c.from << " -> " << c.to << " about " << c.axis;
  }
}

// Angle and length have separate budgets. In the second row a 45 degree turn uses up maxRadians
// while the length goes from 1 towards 3 by at most 0.5, so the result is the diagonal times 1.5.
// Budgets larger than needed must land on the target without overshoot, and a length may shrink as
// well as grow, as from 1 to 0.75 in the sixth row.
TEST(MathVector, RotateTowardsTurnsByAtMostMaxRadiansAndChangesLengthByAtMostMaxDelta) {
  struct Case { Vec3 current, target; float maxRadians, maxMagnitudeDelta; Vec3 expected; };
  const Case cases[] = {
      {kForward, kRight, kPi / 4, 0, {kHalf, 0, kHalf}},
      {kForward, kRight * 3.0f, kPi / 4, 0.5f, Vec3(kHalf, 0, kHalf) * 1.5f},
      {kForward, kRight * 3.0f, kPi, 10, kRight * 3.0f},
      {kForward * 2.0f, kForward * 5.0f, 1, 1, kForward * 3.0f},
      {kForward, kRight, 0, 0, kForward},
      {kForward, kUp * 0.5f, kPi / 2, 0.25f, kUp * 0.75f},
      {{0, 0, 0}, kRight * 4.0f, 1, 1, kRight},  // no direction yet: only the length grows
  };
  for (const Case& c : cases) {
    const Vec3 result = RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitudeDelta);
    EXPECT_TRUE(VecNear(result, c.expected, 1e-4f)) << c.current << " -> " << c.target;
  }
}

// Opposite vectors have a zero cross product, so they define no plane to turn in. Any
// perpendicular is acceptable after a quarter turn, hence the checks on length and angle instead
// of on one expected vector.
TEST(MathVector, RotateTowardsAnOppositeDirectionStillTurns) {
  const Vec3 result = RotateTowards(kForward, kBack, kPi / 2, 0);
  EXPECT_NEAR(glm::length(result), 1.0f, 1e-5f);
  EXPECT_NEAR(Angle(result, kForward), 90.0f, 1e-2f);
}

// The direction turns by t times the angle while the length is interpolated: halfway between
// lengths 1 and 3 is 2. Unclamped, t = 2 doubles the 90 degree turn and reaches kBack, and t = -1
// turns the other way to kLeft; clamped, the same values stop at the end points.
TEST(MathVector, SlerpBlendsDirectionAndLengthClampedOrNot) {
  struct Case { Vec3 a, b; float t; Vec3 clamped, unclamped; };
  const Case cases[] = {
      {kForward, kRight, 0.5f, {kHalf, 0, kHalf}, {kHalf, 0, kHalf}},
      {kForward, kRight * 3.0f, 0.5f, Vec3(kHalf, 0, kHalf) * 2.0f, Vec3(kHalf, 0, kHalf) * 2.0f},
      {kForward, kRight, 2, kRight, kBack},
      {kForward, kRight, -1, kForward, kLeft},
      {kForward, kForward * 3.0f, 0.5f, kForward * 2.0f, kForward * 2.0f},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(VecNear(Slerp(c.a, c.b, c.t), c.clamped, 1e-4f)) << "Slerp t " << c.t;
    EXPECT_TRUE(VecNear(SlerpUnclamped(c.a, c.b, c.t), c.unclamped, 1e-4f)) << "SlerpUnclamped t " << c.t;
  }
  const Vec3 halfway = Slerp(kForward, kBack, 0.5f);  // opposite: any perpendicular will do
  EXPECT_NEAR(glm::length(halfway), 1.0f, 1e-5f);
  EXPECT_NEAR(Dot(halfway, kForward), 0.0f, 1e-5f);
}

// Starting from zero makes the unclamped result simply b * t: for 1.5 that is (3, 6, -9), whereas
// the clamped form stays at b.
TEST(MathVector, LerpClampedOrNot) {
  struct Case { float t; Vec3 clamped, unclamped; };
  const Vec3 a{0, 0, 0}, b{2, 4, -6};
  const Case cases[] = {
      {0.5f, {1, 2, -3}, {1, 2, -3}}, {1.5f, b, {3, 6, -9}}, {-0.5f, a, {-1, -2, 3}}, {0, a, a}, {1, b, b},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(VecNear(Lerp(a, b, c.t), c.clamped)) << c.t;
    EXPECT_TRUE(VecNear(LerpUnclamped(a, b, c.t), c.unclamped)) << c.t;
  }
}

// The distance from the origin to (3, 4, 0) is 5, so a step of 2 covers 2/5 of it and gives (1.2,
// 1.6, 0). The row with equal points guards against dividing by a zero distance.
TEST(MathVector, MoveTowardsStopsAtTheTarget) {
  struct Case { Vec3 current, target; float maxDistance; Vec3 expected; };
  const Case cases[] = {
      {{0, 0, 0}, {3, 4, 0}, 2, {1.2f, 1.6f, 0}},
      {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},
      {{0, 0, 0}, {3, 4, 0}, 50, {3, 4, 0}},
      {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},
      {{1, 1, 1}, {1, 1, 4}, 0, {1, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_TRUE(VecNear(MoveTowards(c.current, c.target, c.maxDistance), c.expected));
}

TEST(MathVector, ProjectionsAndClamping) {
  // The axis need not be a unit vector: the dot product 8 divided by the squared length 4 is 2,
  // and 2 * (0, 2, 0) is (0, 4, 0). A zero axis yields zero instead of a division by zero.
  EXPECT_TRUE(VecNear(Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
  EXPECT_TRUE(VecNear(Project({3, 4, 5}, {0, 0, 0}), {0, 0, 0}));
  EXPECT_TRUE(VecNear(ProjectOnPlane({3, 4, 5}, kUp), {3, 0, 5}));
  EXPECT_TRUE(VecNear(ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
  EXPECT_TRUE(VecNear(ClampMagnitude({3, 4, 0}, 9), {3, 4, 0}));
  // A vector this short counts as having no direction, so it becomes zero and is not scaled up to
  // length 1.
  EXPECT_TRUE(VecNear(Normalized({0, 0, 1e-7f}), {0, 0, 0}));
  EXPECT_TRUE(VecNear(Normalized({0, -3, 0}), kDown));
}

// The two offsets sit on either side of 1e-5. Floats near 2 are about 2.4e-7 apart, so both
// offsets survive being added to the y component.
TEST(MathVector, ApproximatelyMeansCloserThanOneHundredThousandth) {
  const Vec3 v{1, 2, 3};
  EXPECT_TRUE(Approximately(v, v));
  EXPECT_TRUE(Approximately(v, v + Vec3(0, 9e-6f, 0)));
  EXPECT_FALSE(Approximately(v, v + Vec3(0, 2e-5f, 0)));
  EXPECT_FALSE(Approximately(v, -v));
}

}  // namespace
}  // namespace eng::math
