/*
 * Pins down the rotation conventions of the math library: which way positive angles turn, the
 * order in which Euler angles combine, and what happens at the degenerate inputs. Most tests run a
 * table of cases and compare rotations by their effect on the axes, because one rotation can have
 * several Euler triples and two quaternions. EulerAngles is checked mainly by feeding its result
 * back through Euler, which must rebuild the same rotation even where the angles themselves differ
 * from the input. The later tests cover looking, blending and stepping between rotations, and the
 * combined matrix.
 */
#include "engine/math/Math.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace eng::math {
namespace {

using test::SameRotation;
using test::VecNear;

const Vec3 kLeft{-1, 0, 0}, kDown{0, -1, 0}, kBack{0, 0, -1};
// The square root of 1/2, each component of a unit vector lying at 45 degrees between two axes.
constexpr float kHalf = 0.70710678f;

TEST(MathRotation, EulerAppliesRollThenPitchThenYaw) {
  struct Case { Vec3 euler, input, expected; };
  const Case cases[] = {
      {{0, 90, 0}, kForward, kRight},      // positive yaw turns forward towards right
      {{90, 0, 0}, kForward, kDown},       // positive pitch turns forward towards down
      {{0, 0, 90}, kRight, kUp},           // positive roll turns right towards up
      {{0, -90, 0}, kForward, kLeft},
      {{0, 180, 0}, kRight, kLeft},
      // Pitch before yaw: forward goes down first, and yaw leaves down alone.
      {{90, 90, 0}, kForward, kDown},
      {{90, 90, 0}, kUp, kRight},
      // Roll before yaw: up rolls to left, then yaw turns left to forward.
      {{0, 90, 90}, kUp, kForward},
      {{45, 90, 0}, kForward, {kHalf, -kHalf, 0}},
      {{360, -360, 720}, {1, 2, 3}, {1, 2, 3}},
  };
  // For {45, 90, 0}, pitch takes forward to (0, -0.707, 0.707), and yaw then swings the z part
  // onto x: (0.707, -0.707, 0).
  for (const Case& c : cases) {
    EXPECT_TRUE(VecNear(Euler(c.euler) * c.input, c.expected)) << "Euler" << c.euler << " * " << c.input;
  }
}

TEST(MathRotation, EulerEqualsTheProductOfAxisRotations) {
  // The rightmost factor acts first, so this product reads roll about z, then pitch about x, then
  // yaw about y.
  const Quat expected = AngleAxis(-70, kUp) * AngleAxis(25, kRight) * AngleAxis(130, kForward);
  EXPECT_TRUE(SameRotation(Euler(25, -70, 130), expected));
  // A zero axis has no direction to turn about, so the angle is ignored.
  EXPECT_TRUE(SameRotation(AngleAxis(45, {0, 0, 0}), kIdentity));
  EXPECT_TRUE(SameRotation(AngleAxis(90, {0, 5, 0}), Euler(0, 90, 0)));  // the axis is normalised
}

TEST(MathRotation, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case { Vec3 input, expected; };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, -45, -10}, {330, 315, 350}},
      {{-1, 359, -179}, {359, 359, 181}},
      {{45, 400, 0}, {45, 40, 0}},
      {{89, 170, -60}, {89, 170, 300}},
      {{-89, 0, 0}, {271, 0, 0}},
      {{0, -0.001f, 0}, {0, 359.999f, 0}},
  };
  for (const Case& c : cases) {
    const Vec3 angles = EulerAngles(Euler(c.input));
    // Negative inputs come back with 360 added, such as -30 as 330. The allowance is in degrees,
    // and wider than usual because the angles pass through a quaternion and inverse trigonometry.
    EXPECT_TRUE(VecNear(angles, c.expected, 2e-3f)) << "input " << c.input << " gave " << angles;
  }
}

TEST(MathRotation, EulerAnglesOfAPitchBeyond90GivesTheSameRotationAnotherWay) {
  const Quat q = Euler(120, 10, 20);
  const Vec3 angles = EulerAngles(q);
  // Pitch is reported within 90 degrees of level, so 120 becomes 180 - 120 = 60, and yaw and roll
  // each gain 180 to make up for it: 10 to 190, 20 to 200.
  EXPECT_TRUE(VecNear(angles, {60, 190, 200}, 2e-3f)) << angles;
  EXPECT_TRUE(SameRotation(Euler(angles), q));
}

// At a pitch of 90 or -90, yaw and roll turn about the same line, so only their combination can be
// recovered. Roll is reported as 0 and yaw carries it: 30 - 20 = 10 looking down, 30 + 20 = 50
// looking up.
TEST(MathRotation, EulerAnglesAtGimbalLockFoldRollIntoYaw) {
  struct Case { Vec3 input, expected; };
  const Case cases[] = {
      {{90, 30, 20}, {90, 10, 0}},     // looking down: yaw and roll turn the same way, y - z
      {{-90, 30, 20}, {270, 50, 0}},   // looking up: they add
      {{90, 0, 0}, {90, 0, 0}},
      {{270, -40, 0}, {270, 320, 0}},
  };
  for (const Case& c : cases) {
    const Vec3 angles = EulerAngles(Euler(c.input));
    EXPECT_TRUE(VecNear(angles, c.expected, 2e-2f)) << "input " << c.input << " gave " << angles;
    EXPECT_TRUE(SameRotation(Euler(angles), Euler(c.input), 1e-4f)) << "input " << c.input;
  }
}

TEST(MathRotation, EulerAnglesStaysAccurateNextToGimbalLock) {
  // The values close in on 90 from both sides, to catch a jump in accuracy where the gimbal-lock
  // case takes over from the general one.
  const float pitches[] = {88, 89.9f, 89.97f, 89.99f, 89.999f, 90, -89.99f, -89.9f, 90.01f, 90.1f};
  for (const float pitch : pitches) {
    const Quat q = Euler(pitch, 30, 20);
    const Vec3 angles = EulerAngles(q);
    EXPECT_TRUE(SameRotation(Euler(angles), q, 1e-3f)) << "pitch " << pitch << " gave " << angles;
    // Beyond 90 the pitch comes back folded, so there only the rotation can be compared.
    // DeltaAngle is needed because -89.9 is returned as 270.1.
    if (std::fabs(pitch) <= 90) {
      EXPECT_NEAR(DeltaAngle(angles.x, pitch), 0.0f, 5e-3f) << "pitch " << pitch;
    }
  }
}

TEST(MathRotation, EulerAnglesRebuildsRandomRotations) {
  // A coarse grid over all three angles, gimbal rows included.
  for (float x = -180; x <= 180; x += 22.5f) {
    // The pitch step of 22.5 lands exactly on -90 and 90, which brings gimbal lock into the grid
    // with each yaw and roll.
    for (float y = -180; y <= 180; y += 45) {
      for (float z = -180; z <= 180; z += 45) {
        const Quat q = Euler(x, y, z);
        const Vec3 angles = EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(angles[i], 0.0f);
          // The range is half open: an angle that rounds up to 360 must be given as 0.
          EXPECT_LT(angles[i], 360.0f);
        }
        EXPECT_TRUE(SameRotation(Euler(angles), q, 1e-4f)) << Vec3(x, y, z) << " gave " << angles;
      }
    }
  }
}

TEST(MathRotation, LookRotationPointsForwardAndKeepsUpAsCloseAsItCan) {
  struct Case { Vec3 forward, up, expectedUp; };
  const Case cases[] = {
      {kForward, kUp, kUp},
      {kRight, kUp, kUp},
      {{0, 0, -5}, kUp, kUp},
      {{1, 1, 0}, kUp, {-kHalf, kHalf, 0}},  // up tilts back to stay perpendicular
      {kForward, kRight, kRight},
      {kForward, {0, 3, 0}, kUp},           // up need not be unit length
      {kRight, {1, 1, 0}, kUp},             // up's part along forward is removed
  };
  // Forward is met exactly and up gives way. For forward (1, 1, 0), taking up's part along it from
  // (0, 1, 0) leaves (-0.5, 0.5, 0), which normalises to (-0.707, 0.707, 0).
  for (const Case& c : cases) {
    const Quat q = LookRotation(c.forward, c.up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_TRUE(VecNear(q * kForward, Normalized(c.forward))) << "forward " << c.forward << " up " << c.up;
    EXPECT_TRUE(VecNear(q * kUp, c.expectedUp)) << "forward " << c.forward << " up " << c.up;
  }
  EXPECT_TRUE(SameRotation(LookRotation(kRight), Euler(0, 90, 0)));
  // The direction is half down and half forward; a positive pitch turns forward down, hence +45.
  EXPECT_TRUE(SameRotation(LookRotation({0, -1, 1}), Euler(45, 0, 0)));
}

TEST(MathRotation, LookRotationOfZeroForwardIsTheIdentity) {
  EXPECT_TRUE(SameRotation(LookRotation({0, 0, 0}), kIdentity));
  EXPECT_TRUE(SameRotation(LookRotation({0, 0, 0}, kRight), kIdentity));
}

// With forward parallel to up, nothing is left of up to fix the roll. The expected result is then
// the shortest turn from the z axis to forward, also when the two point opposite ways or are not
// unit length.
TEST(MathRotation, LookRotationAlongUpTurnsForwardTheShortestWay) {
  struct Case { Vec3 forward, up; Quat expected; };
  const Case cases[] = {
      {kUp, kUp, Euler(-90, 0, 0)},
      {kDown, kUp, Euler(90, 0, 0)},
      {{0, 4, 0}, {0, -2, 0}, Euler(-90, 0, 0)},
      {kRight, kRight, Euler(0, 90, 0)},
  };
  for (const Case& c : cases) {
    const Quat q = LookRotation(c.forward, c.up);
    EXPECT_TRUE(SameRotation(q, c.expected)) << "forward " << c.forward << " up " << c.up;
    // SameRotation looks for a distance above its tolerance, and a NaN distance is never above
    // anything, so NaN needs its own check.
    EXPECT_FALSE(std::isnan(q.w));
  }
}

TEST(MathRotation, FromToRotationTurnsOneDirectionOntoTheOther) {
  const Vec3 pairs[][2] = {
      {kForward, kRight}, {kForward, kBack}, {kUp, kDown}, {kRight, kLeft}, {{1, 2, 3}, {-3, 0.5f, 2}},
      {{1, 1, 1}, {1, 1, 1}},
  };
  for (const auto& p : pairs) {
    // Only the direction's landing place is checked, because for opposite directions such as
    // forward and back any perpendicular axis gives a valid half turn.
    EXPECT_TRUE(VecNear(FromToRotation(p[0], p[1]) * Normalized(p[0]), Normalized(p[1]))) << p[0] << " -> " << p[1];
  }
  // A zero vector has no direction to turn from, so nothing is turned.
  EXPECT_TRUE(SameRotation(FromToRotation({0, 0, 0}, kUp), kIdentity));
}

TEST(MathRotation, AngleBetweenRotationsTakesTheShortWay) {
  struct Case { Quat a, b; float degrees; };
  const Case cases[] = {
      {kIdentity, Euler(0, 90, 0), 90},
      {kIdentity, Euler(0, 270, 0), 90},
      {Euler(10, 0, 0), Euler(-20, 0, 0), 30},
      {kIdentity, Euler(0, 180, 0), 180},
      {Euler(0, 90, 0), -Euler(0, 90, 0), 0},  // q and -q are the same rotation
      {Euler(30, 40, 50), Euler(30, 40, 50), 0},
  };
  // The result stays within 0 to 180: a yaw of 270 is 360 - 270 = 90 the other way round.
  for (const Case& c : cases) EXPECT_NEAR(Angle(c.a, c.b), c.degrees, 1e-2f) << c.a << " " << c.b;
}

TEST(MathRotation, RotateTowardsQuatStepsAtMostMaxDegrees) {
  const Quat target = Euler(0, 90, 0);
  struct Case { float maxDegrees; Quat expected; };
  const Case cases[] = {
      {30, Euler(0, 30, 0)},
      {90, target},
      {500, target},
      {0, kIdentity},
  };
  for (const Case& c : cases) {
    // A step larger than the remaining 90 degrees stops at the target, and a step of 0 stays put.
    EXPECT_TRUE(SameRotation(RotateTowards(kIdentity, target, c.maxDegrees), c.expected)) << c.maxDegrees;
  }
  // 270 is the same as -90, so 30 degrees of progress leads to -30 rather than 30.
  EXPECT_TRUE(SameRotation(RotateTowards(kIdentity, Euler(0, 270, 0), 30), Euler(0, -30, 0)));  // short way
  EXPECT_TRUE(SameRotation(RotateTowards(target, target, 10), target));
}

TEST(MathRotation, QuatBlendsClampOrExtrapolate) {
  const Quat a = kIdentity, b = Euler(0, 90, 0);
  struct Case { float t; Quat clamped, unclamped; };
  const Case cases[] = {
      {0.5f, Euler(0, 45, 0), Euler(0, 45, 0)},
      {0, a, a},
      {1, b, b},
      {2, b, Euler(0, 180, 0)},
      {-1, a, Euler(0, -90, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameRotation(Slerp(a, b, c.t), c.clamped)) << "Slerp t " << c.t;
    // Unclamped, t carries on along the same arc: 2 gives 2 x 90 = 180 and -1 gives -90.
    EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, c.t), c.unclamped)) << "SlerpUnclamped t " << c.t;
    // After clamping, t is 0, 0.5 or 1 in these cases, the points where a normalised straight
    // blend meets the arc. Between them Lerp and Slerp may differ slightly.
    EXPECT_TRUE(SameRotation(Lerp(a, b, c.t), c.clamped)) << "Lerp t " << c.t;
  }
  // Both blends go the short way even when the quaternions point into opposite hemispheres.
  EXPECT_TRUE(SameRotation(Slerp(a, -b, 0.5f), Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Lerp(a, -b, 0.5f), Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Slerp(a, Euler(0, 270, 0), 0.5f), Euler(0, -45, 0)));
}

TEST(MathRotation, SlerpMovesAtAConstantRate) {
  const Quat a = Euler(0, 0, 0), b = Euler(0, 120, 0);
  // Equal steps of t must give equal angles, 15 degrees for each 0.125 here.
  for (float t = 0; t <= 1.0f; t += 0.125f) EXPECT_NEAR(Angle(a, Slerp(a, b, t)), 120 * t, 2e-2f) << t;
}

TEST(MathRotation, ApproximatelyEqualRotations) {
  const Quat q = Euler(20, 30, 40);
  EXPECT_TRUE(Approximately(q, q));
  EXPECT_TRUE(Approximately(q, -q));
  EXPECT_TRUE(Approximately(q, q * Euler(0, 0.01f, 0)));
  // The limit lies between 0.01 and 0.3 degrees: the smaller turn passes as equal and the larger
  // one does not.
  EXPECT_FALSE(Approximately(q, q * Euler(0, 1, 0)));
  EXPECT_FALSE(Approximately(q, q * Euler(0, 0.3f, 0)));
}

TEST(MathRotation, TrsMovesRotatesAndScales) {
  // Scale acts first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 4), turns to (4,
  // 0, 0) and moves to (5, 2, 3).
  const Mat4 m = TRS({1, 2, 3}, Euler(0, 90, 0), {2, 3, 4});
  EXPECT_TRUE(VecNear(Vec3(m * Vec4(0, 0, 1, 1)), {5, 2, 3}));  // forward scaled by 4 turns right
  EXPECT_TRUE(VecNear(Vec3(m * Vec4(0, 1, 0, 1)), {1, 5, 3}));
  // With w = 0 the move drops out: right is scaled to 2 and yaw turns it to back.
  EXPECT_TRUE(VecNear(Vec3(m * Vec4(1, 0, 0, 0)), {0, 0, -2}));  // directions ignore the translation
}

}  // namespace
}  // namespace eng::math
