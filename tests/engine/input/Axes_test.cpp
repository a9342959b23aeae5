/*
 * Checks how Input turns keys, buttons, a stick, the mouse and values set from outside into named
 * axes and buttons. A test typically sets device state, calls world.Step to make it count for a
 * frame, and then reads. Key axes carry a smoothed value from one step to the next, so the number
 * of steps matters to the expected values; GetAxisRaw shows the same input without the ramp. Each
 * test builds its own World, so no input state leaks between them.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

constexpr double kFrame = 0.1;  // long frames keep the smoothing steps round

// One key axis with a known ramp, D positive and A negative; `snap` decides whether reversing
// direction first drops the value to zero.
InputAxisDefinition Steering(bool snap) {
  InputAxisDefinition d;
  d.name = "Horizontal";
  d.positiveButton = "d";
  d.negativeButton = "a";
  d.sensitivity = 3;  // 0.3 per frame of 0.1 s
  d.gravity = 2;      // 0.2 per frame
  d.snap = snap;
  return d;
}

TEST(Axes, KeysRampUpWithSensitivityAndFallBackWithGravity) {
  World world;
  Input& input = Input::Of(world);
  input.SetAxes({Steering(false)});

  input.SetKey(KeyCode::D, true);
  // The ramp stops at 1: after 0.9 a full step would give 1.2.
  const float rising[] = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
  for (float expected : rising) {
    world.Step(kFrame);
    EXPECT_NEAR(input.GetAxis("Horizontal"), expected, 1e-5f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1);
  }
  input.SetKey(KeyCode::D, false);
  // Gravity takes over once no key is held, 0.2 per frame from 1.0, and it stops at zero rather
  // than swinging negative. The raw value drops to 0 in the first frame.
  const float falling[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f};
  for (float expected : falling) {
    world.Step(kFrame);
    EXPECT_NEAR(input.GetAxis("Horizontal"), expected, 1e-5f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
  }
}

TEST(Axes, TheOppositeKeyJumpsThroughZeroOnlyWithSnap) {
  for (const bool snap : {false, true}) {
    World world;
    Input& input = Input::Of(world);
    input.SetAxes({Steering(snap)});
    input.SetKey(KeyCode::D, true);
    world.Step(kFrame);
    world.Step(kFrame);  // 0.6
    input.SetKey(KeyCode::D, false);
    input.SetKey(KeyCode::A, true);
    world.Step(kFrame);

    // Both start from 0.6 and move 0.3 towards -1. Without snap that gives 0.6 - 0.3 = 0.3; with
    // snap the 0.6 is dropped first, giving 0 - 0.3 = -0.3.
    EXPECT_NEAR(input.GetAxis("Horizontal"), snap ? -0.3f : 0.3f, 1e-5f) << "snap " << snap;
  }
}

TEST(Axes, BothKeysTogetherCancel) {
  World world;
  Input& input = Input::Of(world);
  input.SetAxes({Steering(true)});
  input.SetKey(KeyCode::D, true);
  input.SetKey(KeyCode::A, true);
  world.Step(kFrame);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
}

TEST(Axes, SmoothingRunsInRealTimeWhileTheGameIsFrozen) {
  World world;
  // A frozen game has no scaled time passing, so the axis must ramp by the unscaled 0.1 s: 3 x 0.1
  // = 0.3.
  world.time().timeScale = 0;
  Input& input = Input::Of(world);
  input.SetAxes({Steering(false)});
  input.SetKey(KeyCode::D, true);
  world.Step(kFrame);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-5f);
}

TEST(Axes, AnUnknownAxisLogsOnceAndReadsZero) {
  World world;
  Input& input = Input::Of(world);
  LogCapture log;
  EXPECT_EQ(input.GetAxis("Energy"), 0);
  EXPECT_EQ(input.GetAxisRaw("Energy"), 0);
  EXPECT_FALSE(input.GetButton("Energy"));
  // Three reads of the missing name, through three different methods, share one message, so a read
  // repeated each frame does not flood the log.
  EXPECT_EQ(log.count(LogLevel::Error, "Input axis \"Energy\" is not set up"), 1);
}

TEST(Axes, AnExternalValueHoldsUntilChangedAndWinsOverTheKeys) {
  World world;
  Input& input = Input::Of(world);
  input.SetAxisValue("Vertical", 0.5f);
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.5f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.5f);

  input.SetKey(KeyCode::S, true);
  world.Step(kFrame);
  // S alone would pull the axis negative, but a non-zero outside value takes precedence.
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.5f);

  input.SetAxisValue("Vertical", 0);  // released: the keys speak again
  world.Step(kFrame);
  EXPECT_LT(input.GetAxis("Vertical"), 0);

  input.SetAxisValue("TurnForce", -1);  // an axis only the on-screen controls feed
  // Read without a step in between: the outside value shows at once, even under a name the axis
  // table lacks.
  EXPECT_FLOAT_EQ(input.GetAxis("TurnForce"), -1);
}

TEST(Axes, AnExternalButtonHasOneFrameEdgesAndJoinsTheKeys) {
  World world;
  Input& input = Input::Of(world);
  input.SetButton("Fire2", true);
  world.Step(kFrame);
  EXPECT_TRUE(input.GetButtonDown("Fire2"));
  EXPECT_TRUE(input.GetButton("Fire2"));
  world.Step(kFrame);
  EXPECT_FALSE(input.GetButtonDown("Fire2"));
  EXPECT_TRUE(input.GetButton("Fire2"));
  input.SetButton("Fire2", false);
  world.Step(kFrame);
  EXPECT_TRUE(input.GetButtonUp("Fire2"));
  EXPECT_FALSE(input.GetButton("Fire2"));
}

TEST(Axes, MouseMovementAndTheWheelCountForOneFrame) {
  World world;
  Input& input = Input::Of(world);
  // Deltas arriving within one frame add up: 10 + 10 across and -4 + 0 down.
  input.AddMouseDelta({10, -4});
  input.AddMouseDelta({10, 0});
  input.AddScroll(-1);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 2.0f);   // 20 pixels x 0.1
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -0.4f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), -0.1f);
  EXPECT_EQ(input.mouseScrollDelta(), Vec2(0, -1));

  world.Step(kFrame);
  EXPECT_EQ(input.GetAxis("Mouse X"), 0);
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0);
}

TEST(Axes, AControllerStickHasADeadZoneAndTheLargerOfTwoEntriesWins) {
  World world;
  Input& input = Input::Of(world);  // default table: keys and stick both feed "Horizontal"
  struct Case {
    float stick;
    float expected;
  };
  // The dead zone is 0.19 and the rest is stretched back to the full range: (0.595 - 0.19) / (1 -
  // 0.19) = 0.5. Readings past 1 are clamped. The stick has no ramp, so one step per case is
  // enough.
  const Case cases[] = {{0.1f, 0}, {-0.19f + 1e-4f, 0}, {0.595f, 0.5f}, {-1, -1}, {2, 1}};
  for (const Case& c : cases) {
    input.SetJoystickAxis(0, c.stick);
    world.Step(kFrame);
    EXPECT_NEAR(input.GetAxis("Horizontal"), c.expected, 1e-4f) << c.stick;
  }

  input.SetJoystickAxis(0, 0.595f);
  input.SetKey(KeyCode::LeftArrow, true);  // the keys ramp at 3 per second: -0.3, -0.6, -0.9
  world.Step(kFrame);
  // Size decides, not sign: 0.5 beats -0.3 after one frame, and -0.9 beats 0.5 after three.
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, 1e-4f);
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.9f, 1e-4f);
}

TEST(Axes, ATableNamingAnUnknownKeyLogsAndIgnoresIt) {
  World world;
  Input& input = Input::Of(world);
  InputAxisDefinition d;
  d.name = "Shift";
  d.positiveButton = "hyper";
  d.negativeButton = "q";
  LogCapture log;
  input.SetAxes({d});
  EXPECT_EQ(log.count(LogLevel::Error, "\"Shift\" names an unknown key \"hyper\""), 1);

  input.SetKey(KeyCode::Q, true);
  world.Step(kFrame);
  // Only the bad name is dropped; the other key of the same entry still works.
  EXPECT_EQ(input.GetAxisRaw("Shift"), -1);
}

}  // namespace
}  // namespace eng
