// The flight model: its start, the clamps of the engine force and height setting, the control
// value's steps, the slow mode, the ground, and the lift.

#include <algorithm>
#include <cmath>

#include "game/hero/FlightFixture.h"

namespace game::test {
namespace {

using A = ActionCode;

// Runs the flight model in a stepped world and checks the numbers it reaches. Tests that use Craft
// read the result through model_, which is null until Craft is called, and step the world before
// touching the model's values. Codes reach the model either through Hold and a physics step or,
// for the limit table, by calling ApplyPhysicActions directly. The lift table needs no craft, and
// the last two tests build their own object instead of using Craft.
class FlightModelTest : public FlightFixture {};

TEST_F(FlightModelTest, StartsAtFullEngineWithTheSettingAtItsHeightAndSinksUntilTheLiftCarriesIt) {
  HelicopterPlayerController& player = Craft({0, 30, 0});
  // Damped as the eagle is (1.2 per second), so that the sink settles instead of swinging about
  // the balance point; the damping does not move that point.
  player.gameObject().GetComponent<eng::Rigidbody>()->drag = 1.2f;
  Steps(1);
  EXPECT_FLOAT_EQ(model_->EngineForce(), 60);
  EXPECT_FLOAT_EQ(model_->EngineValue(), 1);
  EXPECT_FLOAT_EQ(model_->CurrentHeightForce(), 30);
  Steps(60);
  EXPECT_LT(model_->Model->transform().position().y, 30);
  // The lift (setting - height) x mass x engine value carries the weight 9.8 x mass at
  // setting - height = 9.8 / engine value: 9.8 m below the setting at full engine.
  Steps(1000);
  EXPECT_NEAR(model_->Model->transform().position().y, 30 - 9.8f, 1e-3f);
  EXPECT_NEAR(model_->Model->velocity().y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(model_->CurrentHeightForce(), 30);
  // At half the engine the lift must pull twice as hard: twice as far below the setting.
  model_->engineForce = 30;
  Steps(1000);
  EXPECT_NEAR(model_->Model->transform().position().y, 30 - 2 * 9.8f, 1e-3f);
}

TEST_F(FlightModelTest, EngineAndHeightCodesStopAtTheirLimits) {
  struct Case {
    const char* what;
    float engine, height;  // before
    A code;
    int steps;
    float engineAfter, heightAfter;
  };
  // One engine code moves the force by 0.5, so 0.3 would pass 0 and is clamped. A height code
  // moves the setting by 0.2 at full engine: ten steps from 99.5 would give 101.5 and stop at 100.
  // At engine force 30 the engine value is 0.5, so the step halves to 0.1.
  const Case cases[] = {
      {"engine down at 0.3 reaches 0", 0.3f, 50, A::EngineDownSpeedPressed, 1, 0, 50},
      {"engine up at 59.9 stops at 60", 59.9f, 50, A::EngineUpSpeedPressed, 3, 60, 50},
      {"height up stops at 100", 60, 99.5f, A::SpeedUpPressed, 10, 60, 100},
      {"height down stops at 0", 60, 0.3f, A::SpeedDownPressed, 5, 60, 0},
      {"height steps scale with the engine value", 30, 50, A::SpeedUpPressed, 1, 30, 50.1f},
  };
  Craft({0, 50, 0});
  Steps(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row overwrites both values, so the rows share one craft without depending on each
    // other.
    model_->engineForce = c.engine;
    model_->currentHeightForce = c.height;
    for (int i = 0; i < c.steps; ++i) model_->ApplyPhysicActions({c.code});
    EXPECT_NEAR(model_->EngineForce(), c.engineAfter, 1e-4f);
    EXPECT_NEAR(model_->CurrentHeightForce(), c.heightAfter, 1e-4f);
  }
}

TEST_F(FlightModelTest, EngineOffLeavesOnlyTheWeightPushingDown) {
  // Craft turns the body's own gravity off, so the 9.8 m/s² must come from the model. A mass of 3
  // shows that this acceleration does not depend on the mass.
  HelicopterPlayerController& player = Craft({0, 50, 0}, 3);
  Steps(1);
  // One engine-down step of 0.5 is enough to take 0.3 to exactly 0.
  model_->engineForce = 0.3f;
  Hold({A::EngineDownSpeedPressed, A::ForwardPressed});
  Steps(1);
  Hold({});
  const float vy = player.PhysicsModel->Model->velocity().y;
  Steps(10);
  EXPECT_FLOAT_EQ(model_->EngineForce(), 0);
  const eng::Vec3 v = model_->Model->velocity();
  EXPECT_NEAR(v.y - vy, -9.8f * 0.2f, 0.05f);  // 10 steps of 9.8 m/s² and nothing else
  EXPECT_NEAR(v.z, 0, 1e-3f);                   // no thrust at engine value 0
}

TEST_F(FlightModelTest, HeldForwardReachesFullControlInFiftyStepsAndPitchesTowardsTwentyDegrees) {
  Craft({0, 60, 0});
  Steps(1);
  Hold({A::ForwardPressed});
  Steps(25);
  EXPECT_NEAR(model_->hMove.y, 0.5f, 1e-4f);
  Steps(25);
  EXPECT_NEAR(model_->hMove.y, 1, 1e-4f);
  EXPECT_GT(model_->Model->velocity().z, 0);
  // Each step the pitch closes a step's share (0.02) of its gap to hMove.y x 20 degrees, the
  // step's codes having moved hMove.y first: about 7.54 degrees after 50 steps.
  float expected = 0;
  for (int step = 1; step <= 50; ++step) expected += (std::min(1.0f, step * 0.02f) * 20 - expected) * 0.02f;
  const float pitch = model_->hTilt.y;
  EXPECT_NEAR(pitch, expected, 1e-3f);
  EXPECT_NEAR(model_->Model->transform().localEulerAngles().x, pitch, 1e-3f);  // nose down
  Steps(400);
  EXPECT_NEAR(model_->hTilt.y, 20, 0.5f);
  EXPECT_GT(model_->hTilt.y, pitch);
  Hold({});
  Steps(25);
  EXPECT_NEAR(model_->hMove.y, 0.5f, 1e-4f);  // a released axis returns one step per step
}

TEST_F(FlightModelTest, SlowModePushesDirectlyAndLimitsTheControlValue) {
  Craft({0, 60, 0});
  Steps(1);
  // A marker value: it survives only if slow mode leaves the turn value alone.
  model_->hTurn = 0.25f;
  const float vz = model_->Model->velocity().z;
  Hold({A::SlowTransform, A::ForwardPressed});
  Steps(1);
  // 8 × mass × engine value for one step of 0.02 s, on a body of that mass.
  EXPECT_NEAR(model_->Model->velocity().z - vz, 8 * 0.02f, 1e-3f);
  // At 0.02 per step, 21 steps would reach 0.42 in normal mode; slow mode holds the value at 0.1.
  Steps(20);
  EXPECT_TRUE(model_->isSlowTransform);
  EXPECT_NEAR(model_->hMove.y, 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(model_->hTurn, 0.25f);  // no movement step in slow mode
}

TEST_F(FlightModelTest, OnTheGroundMovementAndTurnCodesAreIgnoredButTheEngineWorks) {
  Craft({0, 0.6f, 0});
  Steps(2);
  // The checks below mean nothing for a craft in the air, so the test stops here if it is not
  // grounded.
  ASSERT_TRUE(model_->isOnGround);
  Hold({A::TurnLeftPressed, A::ForwardPressed, A::EngineDownSpeedPressed});
  Steps(1);
  EXPECT_NEAR(model_->Model->angularVelocity().y, 0, 1e-5f);
  EXPECT_FLOAT_EQ(model_->hMove.y, 0);
  EXPECT_FLOAT_EQ(model_->EngineForce(), 59.5f);
}

TEST_F(FlightModelTest, LiftPullsTowardsTheSettingAndIsZeroAtASettingOfZero) {
  struct Case {
    float setting, height, lift;
  };
  // The lift is the setting minus the height, with the height clamped between 0 and the setting:
  // 10 − 5 gives 5, 15 gives 0 and not −5, and −2 counts as 0 and gives 10. The rows with setting
  // 0 would expose a division by the setting.
  const Case cases[] = {{10, 5, 5}, {10, 0, 10}, {10, 10, 0}, {10, 15, 0}, {10, -2, 10}, {0, 0, 0}, {0, 5, 0}, {0, -5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "setting " << c.setting << " height " << c.height);
    const float lift = HelicopterPhysicsModel::Lift(c.setting, c.height);
    EXPECT_FALSE(std::isnan(lift));
    EXPECT_FLOAT_EQ(lift, c.lift);
  }
}

TEST_F(FlightModelTest, SettingsOfAnotherKindAreNoCompatibleTypeAndTheCraftIgnoresItsCodes) {
  eng::GameObject& craft = world_.CreateObject("Craft");
  craft.transform().SetPosition({0, 20, 0});
  craft.AddComponent<eng::Rigidbody>().useGravity = false;
  eng::GameObject& child = world_.CreateObject("FlightModel", &craft.transform());
  auto& model = child.AddComponent<HelicopterPhysicsModel>();
  // Craft would attach HelicopterPhysicSettings; the plain PhysicSettings here is what the model
  // must reject, once and not in each of the five steps.
  model.PhysicSettings = &child.AddComponent<PhysicSettings>();
  craft.AddComponent<HelicopterPlayerController>().PhysicsModel = &model;
  Hold({A::ForwardPressed, A::SpeedUpPressed});
  Steps(5);
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "No compatible type"), 1);
  EXPECT_FLOAT_EQ(model.hMove.y, 0);
}

// Uses no fixture, because FlightFixture creates the InputController that has to be absent here.
TEST(FlightPlayer, WithoutModelOrInputDoesNothingButSaySo) {
  eng::World world;
  eng::LogCapture log;
  eng::GameObject& craft = world.CreateObject("Craft");
  craft.AddComponent<HelicopterPlayerController>();
  for (int i = 0; i < 5; ++i) world.Step(0.02);
  EXPECT_TRUE(log.contains("no InputController in the scene"));
}

}  // namespace
}  // namespace game::test
