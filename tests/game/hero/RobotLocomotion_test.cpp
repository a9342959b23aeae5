// The robot on foot and climbing into and out of the mech: the stick read against the camera,
// the animator damping by state, the mount trigger, and the two timed sequences with the flags at
// each time.

#include "game/hero/JoystickToEvents.h"
#include "game/hero/Locomotion.h"
#include "game/hero/RobotFixture.h"

namespace game::test {
namespace {

// One row of the stick table: the two axes, the two headings they are read against, and the speed
// and direction expected back.
struct StickCase {
  const char* name;
  float h, v;
  eng::Vec3 rootForward, cameraForward;
  // Speed is the length of the stick, capped at 1. Direction is the angle from the robot's facing
  // to where the stick points, counted in half turns and positive to the right: 0.5 is 90 degrees
  // right, 1 is straight behind.
  float speed, direction;
};

TEST(JoystickToEvents, ReadsTheStickAgainstTheCameraHeading) {
  const eng::Vec3 fwd{0, 0, 1}, back{0, 0, -1}, right{1, 0, 0};
  // Two rows worked through. At 0.007 on both axes the length is sqrt(0.000098) = 0.0098995, which
  // comes back unscaled, while the direction stays 0 although the camera looks 90 degrees to the
  // right. In the last row the robot faces right and the stick points along the camera, to world
  // forward, which lies a quarter turn to its left: -0.5.
  const StickCase cases[] = {
      {"at rest", 0, 0, fwd, fwd, 0, 0},
      {"inside the dead zone keeps its length", 0.007f, 0.007f, fwd, right, 0.0098995f, 0},
      {"full forward", 0, 1, fwd, fwd, 1, 0},
      {"full diagonal is clamped to 1", 1, 1, fwd, fwd, 1, 0.25f},
      {"right of the facing is positive", 1, 0, fwd, fwd, 1, 0.5f},
      {"left of the facing is negative", -1, 0, fwd, fwd, 1, -0.5f},
      {"straight behind the facing is +1", 0, -1, fwd, fwd, 1, 1},
      {"forward with the camera looking right goes right", 0, 1, fwd, right, 1, 0.5f},
      {"forward with the camera looking back goes back", 0, 1, fwd, back, 1, 1},
      {"camera pitch does not count", 0, 1, fwd, eng::math::Normalized(eng::Vec3(0, -0.8f, 0.6f)), 1, 0},
      {"half stick", 0, 0.5f, right, fwd, 0.5f, -0.5f},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // No row expects -1 for either output, so a value that Do leaves unwritten fails the row.
    float speed = -1, direction = -1;
    JoystickToEvents::Do(c.h, c.v, c.rootForward, c.cameraForward, speed, direction);
    EXPECT_NEAR(speed, c.speed, 1e-5f);
    EXPECT_NEAR(direction, c.direction, 1e-4f);
  }
}

class RobotLocomotionTest : public RobotFixture {};

// Layer zero is put straight into each state and Do runs for a single 0.02 s step. A parameter
// already at its target after that step was written at once; one still on its way was damped.
TEST_F(RobotLocomotionTest, DampsEachParameterByTheStateLayerZeroIsIn) {
  struct Case {
    const char* state;
    // What one step must show: Speed at 6 exactly, AngularSpeed at 450 exactly, Direction still at
    // its old value.
    bool speedAtOnce, angularAtOnce, directionHeld;
  };
  const Case cases[] = {
      {"Idle", true, true, false},
      {"WalkRun", false, false, false},
      {"TurnOnSpot", false, true, true},
      {"PlantNTurnLeft", false, true, true},
      {"PlantNTurnRight", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    robotAnimator_->Play(c.state);
    // The animator is shared by all rows. Without the reset, the 6, 450 and 90 left behind by Idle
    // would make the damped rows after it look immediate.
    for (const char* p : {"Speed", "AngularSpeed", "Direction"}) robotAnimator_->SetFloat(p, 0);
    Locomotion locomotion(*robotAnimator_);
    locomotion.Do(6, 90, 0.02f);
    // The comparison works both ways: a row marked false fails if the speed arrives in one step.
    // The next check adds that a damped speed has at least started to move.
    EXPECT_EQ(robotAnimator_->GetFloat("Speed") == 6, c.speedAtOnce);
    EXPECT_GT(robotAnimator_->GetFloat("Speed"), 0);
    EXPECT_EQ(robotAnimator_->GetFloat("AngularSpeed") == 450, c.angularAtOnce);  // 90 / 0.2
    if (c.directionHeld) {
      EXPECT_NEAR(robotAnimator_->GetFloat("Direction"), 0, 1e-3f);
    } else {
      EXPECT_EQ(robotAnimator_->GetFloat("Direction"), 90);
    }
  }
}

// While a cross-fade runs, Idle is still the current state, yet the result differs from plain
// Idle: Speed is still written at once, but Direction keeps its value and AngularSpeed is damped.
TEST_F(RobotLocomotionTest, DuringATransitionTheDirectionIsHeldAndTheTurnRateSmoothed) {
  robotAnimator_->Play("Idle");
  robotAnimator_->CrossFade("WalkRun", 0.5f);
  // 10 is neither the reset value nor the target of 90, so a held direction can't be mistaken for
  // one that was cleared or written.
  robotAnimator_->SetFloat("Direction", 10);
  // Without a running transition this would be the plain Idle case, which sets Direction to 90 and
  // AngularSpeed to 450 at once.
  ASSERT_TRUE(robotAnimator_->IsInTransition(0));
  Locomotion(*robotAnimator_).Do(3, 90, 0.02f);
  EXPECT_NEAR(robotAnimator_->GetFloat("Direction"), 10, 1e-3f);
  EXPECT_LT(robotAnimator_->GetFloat("AngularSpeed"), 450);
  EXPECT_EQ(robotAnimator_->GetFloat("Speed"), 3);  // idle is the current state: at once
}

// The robot's own fields keep the stick's units, and the animator gets degrees: 0.5 half turns
// times 180 is 90. Idle is chosen because it takes the direction in one frame, with no damping to
// wait for.
TEST_F(RobotLocomotionTest, TheStickReachesTheAnimatorScaledToSpeedSixAndDegrees) {
  robotAnimator_->Play("Idle");
  input_.SetAxisValue("Horizontal", 1);
  Frames(1);
  EXPECT_NEAR(robot_->speed, 1, 1e-5f);
  EXPECT_NEAR(robot_->direction, 0.5f, 1e-4f);
  EXPECT_EQ(robotAnimator_->GetFloat("Direction"), 90);
}

// Each moment of the climb is checked from both sides, shortly before and shortly after its time,
// so an event that comes too early fails as well as one that comes too late.
TEST_F(RobotLocomotionTest, MountTimelineSetsEachFlagOnTime) {
  EnterMountTrigger();
  EXPECT_TRUE(robot_->canMountMech);
  EXPECT_EQ(robot_->currentMech.get(), mechObject_);
  EXPECT_EQ(robot_->mountPoint.get(), mountPoint_);
  PressE();
  // Climbing in: on the mount point, driving, root motion on, mech still cold.
  EXPECT_TRUE(robot_->drivingMech);
  EXPECT_TRUE(robotAnimator_->applyRootMotion);
  EXPECT_LT(eng::math::Distance(robot_->transform().position(), mountPoint_->transform().position()), 0.05f);
  Frames(1);
  // This flag is read one frame after the key press, unlike the checks above, which hold as soon
  // as PressE returns.
  EXPECT_TRUE(robotAnimator_->GetBool("MountMech"));
  Seconds(4.4);
  EXPECT_FALSE(mech_->activated);
  // During the climb the robot is not yet a child of the seat. It is attached only at 4.5 s, so
  // until then the mech's transform does not carry it.
  EXPECT_EQ(robot_->transform().parent(), nullptr);
  // Seating (4.5 s): on the seat, 0.1 above it, root motion off, mech powered.
  Seconds(0.2);
  EXPECT_TRUE(mech_->activated);
  // Power and control are two separate steps: from 4.5 to 6.5 s the mech is activated but does not
  // yet obey the player.
  EXPECT_FALSE(mech_->canControll);
  EXPECT_FALSE(robotAnimator_->applyRootMotion);
  EXPECT_EQ(robot_->transform().parent(), &mech_->sitPoint->transform());
  const eng::Vec3 seat = mech_->sitPoint->transform().position();
  EXPECT_NEAR(robot_->transform().position().y, seat.y + 0.1f, 1e-3f);
  EXPECT_FALSE(robot_->switchCam);
  // Driving (6.5 s).
  Seconds(1.7);
  EXPECT_FALSE(robot_->switchCam);
  // The waits since the key press now add up to 6.5 s, and the single frame run before them
  // carries the sequence past the mark.
  Seconds(0.2);
  EXPECT_TRUE(robot_->switchCam);
  EXPECT_TRUE(mech_->canControll);
}

TEST_F(RobotLocomotionTest, DismountTimelineHandsControlBackAndStandsOnTheMountPoint) {
  Mount();
  ASSERT_TRUE(robot_->switchCam);
  // The mech walked away and turned while driven: the robot comes down where its mount point is now.
  mechObject_->transform().SetPosition({3, 0, 8});
  mechObject_->transform().SetEulerAngles({0, 75, 0});
  Key(eng::KeyCode::F, true);
  Frames(1);
  // The key is down for one frame only, because every further frame with F held would start
  // another dismount and delay the end.
  Key(eng::KeyCode::F, false);
  EXPECT_TRUE(robotAnimator_->applyRootMotion);
  // The mech loses control and power in the frame of the key press, while the robot counts as
  // driving for another 2 s.
  EXPECT_FALSE(mech_->canControll);
  EXPECT_FALSE(mech_->activated);
  EXPECT_TRUE(robot_->drivingMech);
  Seconds(1.9);
  EXPECT_TRUE(robot_->drivingMech);
  EXPECT_NE(robot_->transform().parent(), nullptr);
  Seconds(0.2);  // 2 s: free of the seat, climbing out
  EXPECT_FALSE(robot_->drivingMech);
  EXPECT_TRUE(robot_->switchCam);
  EXPECT_EQ(robot_->transform().parent(), nullptr);
  Frames(1);
  EXPECT_FALSE(robotAnimator_->GetBool("MountMech"));
  Seconds(2);  // 4 s: on foot
  EXPECT_FALSE(robot_->switchCam);
  EXPECT_TRUE(eng::math::Approximately(robot_->transform().position(), mountPoint_->transform().position()));
  // The robot was a child of the turned seat. On foot it must have the mech's yaw of 75 and stand
  // upright.
  const eng::Vec3 euler = robot_->transform().eulerAngles();
  EXPECT_NEAR(euler.y, 75, 0.05f);
  EXPECT_NEAR(euler.x, 0, 0.05f);
  EXPECT_NEAR(euler.z, 0, 0.05f);
}

// Dismounts overlap: each frame with F down starts one more as long as drivingMech is set, and
// each runs its own 4 s.
TEST_F(RobotLocomotionTest, FHeldStartsOneDismountPerFrameUntilTheFirstFreesTheRobot) {
  Mount();
  Key(eng::KeyCode::F, true);
  Frames(5);
  EXPECT_EQ(robot_->dismountsUnderWay(), 5);
  Seconds(2.5);  // drivingMech cleared at 2 s: no more starts
  const int started = robot_->dismountsUnderWay();
  // A loose lower bound: 2 s at 50 frames per second would already give 100 starts.
  EXPECT_GT(started, 90);
  // F is still down here. An unchanged count means that nothing new starts, and the first dismount
  // is not due to end before 4 s.
  Frames(10);
  EXPECT_EQ(robot_->dismountsUnderWay(), started);
  Key(eng::KeyCode::F, false);
  Seconds(3);  // 5.6 s: the last ones, started just before 2 s, end 4 s after their start
  EXPECT_GT(robot_->dismountsUnderWay(), 0);
  // Now past 6 s, when even the dismounts started just before the 2 s mark are over. The overlap
  // must leave the same end state as a single dismount.
  Seconds(0.5);
  EXPECT_EQ(robot_->dismountsUnderWay(), 0);
  EXPECT_FALSE(robot_->switchCam);
  EXPECT_FALSE(robot_->drivingMech);
  EXPECT_TRUE(eng::math::Approximately(robot_->transform().position(), mountPoint_->transform().position()));
}

TEST_F(RobotLocomotionTest, FHeldThroughTheSeatingStartsTheDismountWhenControlArrives) {
  EnterMountTrigger();
  PressE();
  Key(eng::KeyCode::F, true);
  Seconds(6.4);
  // drivingMech has been set since the key press, so that flag alone does not let F start a
  // dismount; control has to arrive first, at 6.5 s.
  EXPECT_EQ(robot_->dismountsUnderWay(), 0);
  EXPECT_FALSE(robot_->switchCam);
  Seconds(0.2);
  // At least one rather than exactly one, since F stays down and more can start in the frames
  // after control arrives.
  EXPECT_GE(robot_->dismountsUnderWay(), 1);
  EXPECT_FALSE(mech_->canControll);  // cleared in the very frame control arrived
}

TEST_F(RobotLocomotionTest, EDoesNothingOutsideTheTriggerOrWhileDriving) {
  PressE();
  EXPECT_FALSE(robot_->drivingMech);
  EnterMountTrigger();
  robot_->OnTriggerExit(*mountTrigger_);
  EXPECT_FALSE(robot_->canMountMech);
  EXPECT_EQ(robot_->currentMech.get(), mechObject_);  // leaving keeps the mech
  PressE();
  EXPECT_FALSE(robot_->drivingMech);
  EnterMountTrigger();
  PressE();
  Seconds(1);
  const eng::Vec3 before = robot_->transform().position();
  // Half a unit is ten times the 0.05 by which a fresh mount may miss the mount point, so a second
  // snap onto it would show.
  robot_->transform().SetPosition(before + eng::Vec3(0, 0, 0.5f));
  PressE();  // already driving: not put back on the mount point
  EXPECT_FALSE(eng::math::Approximately(robot_->transform().position(), mountPoint_->transform().position()));
}

TEST_F(RobotLocomotionTest, AnotherMechsTriggerReplacesTheMech) {
  EnterMountTrigger();
  eng::GameObject& other = world_.CreateObject("Mech2");
  other.AddComponent<MechControll>();
  // The trigger sits on this child while currentMech must become its parent, so the parent given
  // here is what links the point to its mech.
  eng::GameObject& point = world_.CreateObject("MountPoint", &other.transform());
  eng::BoxCollider& trigger = point.AddComponent<eng::BoxCollider>();
  trigger.isTrigger = true;
  // No exit from the first trigger comes in between: the newer trigger wins by itself.
  robot_->OnTriggerEnter(trigger);
  EXPECT_EQ(robot_->currentMech.get(), &other);
  EXPECT_EQ(robot_->mountPoint.get(), &point);
}

TEST_F(RobotLocomotionTest, AMountPointOnSomethingThatIsNoMechWarnsAndDoesNotMount) {
  eng::GameObject& crate = world_.CreateObject("Crate");
  eng::GameObject& point = world_.CreateObject("MountPoint", &crate.transform());
  eng::BoxCollider& trigger = point.AddComponent<eng::BoxCollider>();
  trigger.isTrigger = true;
  robot_->OnTriggerEnter(trigger);
  PressE();
  // Longer than the 6.5 s a mount takes, so a sequence started by mistake would have reached
  // switchCam by now.
  Seconds(7);
  EXPECT_FALSE(robot_->drivingMech);
  EXPECT_FALSE(robot_->switchCam);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "\"Crate\" has no MechControll"), 1);
}

TEST_F(RobotLocomotionTest, AnAnimatorWithoutTheNamedStatesWarnsAndTheRobotStillMoves) {
  auto bare = std::make_shared<eng::AnimatorController>("Bare");
  for (const char* f : {"Speed", "AngularSpeed", "Direction"}) bare->AddParameter(f, eng::AnimatorParameterType::Float);
  // A single state and the three floats are all this controller has, so looking up WalkRun must
  // fail.
  bare->AddLayer("Locomotion").AddState("Idle");
  eng::GameObject& other = world_.CreateObject("Robot2");
  eng::Animator& animator = other.AddComponent<eng::Animator>(bare);
  LocomotionPlayer& robot = other.AddComponent<LocomotionPlayer>();
  input_.SetAxisValue("Vertical", 1);
  Frames(3);
  // Three frames ran, but the missing state is reported once.
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "Robot2: the animator has no state Locomotion.WalkRun"), 1);
  EXPECT_NEAR(robot.speed, 1, 1e-5f);
  EXPECT_GT(animator.GetFloat("Speed"), 0);
}

}  // namespace
}  // namespace game::test
