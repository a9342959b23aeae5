// The mech driven by the player, the tank's route, health and death, and the track's scrolling.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "game/hero/LGT_trackMove.h"
#include "game/hero/RobotFixture.h"
#include "game/hero/UnitMovement.h"
#include "game/weapons/Shell.h"

namespace game::test {
namespace {

// Exercises the mech, the tank and the track on the level that RobotFixture builds. The mech tests
// set canControll by hand instead of mounting, and count shots through a template that stands in
// for the bullet. The tank tests build their own unit with a route and then either run frames or
// call OnTriggerEnter directly, so no shell has to fly. Frames are 0.02 s long, which ties the
// frame counts to the times and speeds expected here.
class MechTest : public RobotFixture {
 protected:
  void SetUp() override {
    // The callback runs once for each object spawned from the template, so shots_ counts the
    // mech's shots. The name must match the one given to bulletPrefab below.
    world_.templates().Add("TestMechShot", [this](eng::GameObject& shot) {
      shot.name = "MechShot";
      ++shots_;
    });
    mech_->bulletPrefab = {"TestMechShot"};
  }
  // Settled on the ground, and past the first second, before which the gun waits.
  void Settle() { Seconds(1); }
  int shots_ = 0;
};

TEST_F(MechTest, WalksAtItsOneSpeedWhateverTheStickAndTurnsByTheStick) {
  Settle();
  mech_->canControll = true;
  const eng::Vec3 start = mechObject_->transform().position();
  const eng::Vec3 forward = mechObject_->transform().forward();
  input_.SetAxisValue("Vertical", 0.1f);
  Seconds(1);
  const eng::Vec3 moved = mechObject_->transform().position() - start;
  // The mech stands at a yaw of 30 degrees, so the distance is measured along its own forward
  // direction. A stick at 0.1 already gives the full 2 m in one second.
  EXPECT_NEAR(eng::math::Dot(moved, forward), 2, 0.1f);
  input_.SetAxisValue("Vertical", -1);
  Seconds(1);
  // A full stick backwards covers the same 2 m and ends at the start.
  EXPECT_NEAR(eng::math::Dot(mechObject_->transform().position() - start, forward), 0, 0.1f);
  input_.SetAxisValue("Vertical", 0);
  // Unlike walking, turning scales with the stick: 0.5 gives 30 degrees in a second.
  input_.SetAxisValue("Horizontal", 0.5f);
  const float yaw = mechObject_->transform().eulerAngles().y;
  Seconds(1);
  EXPECT_NEAR(mechObject_->transform().eulerAngles().y - yaw, 30, 0.5f);  // clockwise from above
  Frames(1);
  EXPECT_EQ(mechAnimator_->GetFloat("Strafe"), 0.5f);
}

TEST_F(MechTest, FiresEveryHalfSecondWhileThePointerButtonIsHeld) {
  Settle();
  mech_->canControll = true;
  input_.SetMouseButton(0, true);
  Frames(1);
  EXPECT_EQ(shots_, 1);
  EXPECT_TRUE(mech_->firing);
  Seconds(1.01);
  EXPECT_EQ(shots_, 3);  // at 0, 0.5 and 1.0 s
  Frames(1);
  EXPECT_TRUE(mechAnimator_->GetBool("Shoot"));
  input_.SetMouseButton(0, false);
  Frames(1);
  EXPECT_FALSE(mech_->firing);
  Seconds(1);
  // Releasing the button leaves no shot pending, even after a further second.
  EXPECT_EQ(shots_, 3);
}

// The gun's "firing" (the animator's "Shoot") comes with a shot, never before one: a button held
// while the gun may not fire yet shows no firing.
TEST_F(MechTest, NoShotBeforeTheClockReachesOneSecondAndNoFiringWithoutAShot) {
  mech_->canControll = true;
  input_.SetMouseButton(0, true);
  Seconds(0.9);
  EXPECT_EQ(shots_, 0);
  EXPECT_FALSE(mech_->firing);
  EXPECT_FALSE(mechAnimator_->GetBool("Shoot"));
  Seconds(0.15);
  EXPECT_EQ(shots_, 1);
  EXPECT_TRUE(mech_->firing);
}

TEST_F(MechTest, PressedAgainWithinTheHalfSecondItShowsNoFiringUntilTheNextShot) {
  Settle();
  mech_->canControll = true;
  input_.SetMouseButton(0, true);
  Frames(1);
  ASSERT_EQ(shots_, 1);
  input_.SetMouseButton(0, false);
  Seconds(0.2);
  ASSERT_FALSE(mech_->firing);
  input_.SetMouseButton(0, true);
  Seconds(0.1);  // 0.3 s after the shot: the gun waits
  EXPECT_EQ(shots_, 1);
  EXPECT_FALSE(mech_->firing);
  EXPECT_FALSE(mechAnimator_->GetBool("Shoot"));
  Seconds(0.22);  // past the half-second
  EXPECT_EQ(shots_, 2);
  EXPECT_TRUE(mech_->firing);
  Frames(1);
  EXPECT_TRUE(mechAnimator_->GetBool("Shoot"));
}

TEST_F(MechTest, WithoutControlTheAnimatorSeesNoStickButKeepsShoot) {
  Settle();
  mech_->canControll = true;
  mech_->activated = true;
  input_.SetAxisValue("Vertical", 1);
  input_.SetMouseButton(0, true);
  Seconds(0.1);
  EXPECT_EQ(mechAnimator_->GetFloat("Speed"), 1);
  EXPECT_TRUE(mechAnimator_->GetBool("controll"));
  // The stick and the button stay held from here on. The stick parameters must still fall to 0,
  // while Shoot stays true.
  mech_->canControll = false;
  mech_->activated = false;
  const eng::Vec3 at = mechObject_->transform().position();
  Seconds(0.1);
  EXPECT_EQ(mechAnimator_->GetFloat("Speed"), 0);
  EXPECT_EQ(mechAnimator_->GetFloat("Strafe"), 0);
  EXPECT_FALSE(mechAnimator_->GetBool("controll"));
  EXPECT_TRUE(mechAnimator_->GetBool("Shoot"));
  EXPECT_NEAR(mechObject_->transform().position().z, at.z, 1e-3f);
  EXPECT_LT(mech_->moveDirection.y, -5);  // the fall velocity only grows
}

// Only Idle to MoveForward has a transition, and its duration of 0 avoids a blend. The other
// driving states can be entered only through Play, as the track test does.
std::shared_ptr<eng::AnimatorController> TestTankController() {
  auto c = std::make_shared<eng::AnimatorController>("TestTank");
  for (const char* b : {"Idle", "MoveForward", "Dead1", "Dead2", "Dead3"}) c->AddParameter(b, eng::AnimatorParameterType::Bool);
  eng::AnimatorLayer& layer = c->AddLayer("Base Layer");
  layer.AddState("Idle").AddTransition("MoveForward").When(eng::AnimatorConditionMode::If, "MoveForward").Duration(0);
  for (const char* s : {"MoveForward", "MoveBack", "MoveLeft", "MoveRight"}) layer.AddState(s);
  return c;
}

class TankTest : public RobotFixture {
 protected:
  // Each pair becomes a waypoint object and an action text; an empty route is allowed. The route
  // is filled in after the component is added, so it has to be complete before the first frame
  // runs. The returned reference ends with the component, which a dead tank loses at the end of
  // the frame.
  UnitMovement& Tank(const std::vector<std::pair<eng::Vec3, std::string>>& route) {
    eng::GameObject& tank = world_.CreateObject("Tank");
    tank.tag = "Enemy";
    tank.AddComponent<eng::Animator>(TestTankController());
    eng::Rigidbody& body = tank.AddComponent<eng::Rigidbody>();
    body.isKinematic = true;
    tank.AddComponent<eng::BoxCollider>().size = {2, 1.5f, 3};
    UnitMovement& unit = tank.AddComponent<UnitMovement>();
    for (const auto& [at, act] : route) {
      eng::GameObject& point = world_.CreateObject("Waypoint");
      point.transform().SetPosition(at);
      unit.targetPointsPos.push_back({&point, act});
    }
    return unit;
  }
};

TEST_F(TankTest, FiftyHealthSurvivesTwoShellsOfTwentyAndDiesOnTheThird) {
  UnitMovement& tank = Tank({});
  eng::GameObject& shellObject = world_.CreateObject("Shell");
  shellObject.tag = "Shell";
  shellObject.AddComponent<Shell>().shellDamage = 20;
  eng::SphereCollider& shell = shellObject.AddComponent<eng::SphereCollider>();
  tank.OnTriggerEnter(shell);
  tank.OnTriggerEnter(shell);
  EXPECT_EQ(tank.currentHealth, 10);
  EXPECT_FALSE(tank.m_dead);
  // The object and its animator are fetched now because they outlive the UnitMovement component,
  // which the next hit condemns.
  eng::GameObject& tankObject = tank.gameObject();
  eng::Animator* animator = tankObject.GetComponent<eng::Animator>();
  tank.OnTriggerEnter(shell);
  EXPECT_TRUE(tank.m_dead);
  EXPECT_EQ(tankObject.tag, "Destroyed");
  int deaths = 0;
  // Each true flag adds 1, so the sum shows that exactly one death was chosen, whichever it was.
  for (const char* d : {"Dead1", "Dead2", "Dead3"}) deaths += animator->GetBool(d);
  EXPECT_EQ(deaths, 1);
  tank.OnTriggerEnter(shell);  // a shell on the wreck is ignored
  // 50 − 3 × 20 is −10: health is not clamped at 0, and a fourth hit would have made it −30.
  EXPECT_EQ(tank.currentHealth, -10);
  Frames(1);
  EXPECT_EQ(tankObject.GetComponent<UnitMovement>(), nullptr);  // removed at the end of the frame
  EXPECT_EQ(tankObject.tag, "Destroyed");
}

TEST_F(TankTest, OnlyShellsHurt) {
  UnitMovement& tank = Tank({});
  eng::GameObject& bullet = world_.CreateObject("Bullet");
  // The object carries a Shell component with more damage than the tank has health, so only the
  // tag can be what spares the tank.
  bullet.tag = "PlayerBullet";
  bullet.AddComponent<Shell>().shellDamage = 100;
  tank.OnTriggerEnter(bullet.AddComponent<eng::SphereCollider>());
  EXPECT_EQ(tank.currentHealth, 50);
}

TEST_F(TankTest, WaitsFiveHundredFramesAtAWaitPointAndPassesThroughTheOthers) {
  // The tank starts on the "wait" point; the others are far away.
  UnitMovement& tank = Tank({{{0, 0, 0}, "wait"}, {{0, 0, 40}, ""}, {{0, 0, 80}, ""}});
  Frames(1);
  EXPECT_EQ(tank.animName, "Idle");
  // The count starts at 500 and the first frame already takes one off. It reaches 0 after 500
  // frames, and the move to the next waypoint takes one more.
  EXPECT_EQ(tank.waitPointMove, 499);
  Frames(498);
  EXPECT_EQ(tank.waitPointMove, 1);
  EXPECT_EQ(tank.sel_ltargetPointPos, 0);
  Frames(1);
  EXPECT_EQ(tank.waitPointMove, 0);
  EXPECT_EQ(tank.sel_ltargetPointPos, 0);
  Frames(1);  // the advance comes in the frame after the count reaches 0
  EXPECT_EQ(tank.sel_ltargetPointPos, 1);
  EXPECT_EQ(tank.waitPointMove, 500);
  Frames(1);
  EXPECT_EQ(tank.animName, "MoveForward");
  // Drives on to the first pass-through point and past it without stopping.
  Seconds(40.0 / 3 + 0.5);
  // At 3 m/s the 40 m take about 13.3 s; the extra half second carries the tank past the point, so
  // the index has moved on.
  EXPECT_EQ(tank.sel_ltargetPointPos, 2);
  EXPECT_EQ(tank.animName, "MoveForward");
  EXPECT_TRUE(tank.gameObject().GetComponent<eng::Animator>()->GetBool("MoveForward"));
}

TEST_F(TankTest, SteersTowardsItsWaypointAtItsTurnRate) {
  // The tank faces +Z and the waypoint lies on +X, so the full turn would be 90 degrees. At one
  // radian per second, half a second gives only about 28.6.
  UnitMovement& tank = Tank({{{40, 0, 0}, ""}, {{0, 0, 0}, ""}});
  Seconds(0.5);
  // Half a radian in half a second, no more.
  EXPECT_NEAR(tank.transform().eulerAngles().y, 0.5f * eng::math::kRad2Deg, 1.5f);
  EXPECT_NEAR(tank.transform().forward().y, 0, 1e-5f);
}

// A waypoint straight behind gives the turn towards it no way round of its own: the tank still
// turns round, whichever way it faces and however high the waypoint is, and reaches it.
TEST_F(TankTest, TurnsRoundToAWaypointStraightBehindAndReachesIt) {
  struct Case {
    float heading;  // degrees about the vertical
    float height;   // of the waypoint over the tank
  };
  int number = 0;
  for (const Case& c : {Case{0, 0}, Case{90, 0}, Case{-90, 0}, Case{180, 0}, Case{90, -0.6f}, Case{0, 1.5f}}) {
    SCOPED_TRACE("heading " + std::to_string(c.heading) + ", height " + std::to_string(c.height));
    const eng::Vec3 start(100.0f * number++, 0, 0);
    const eng::Quat facing = eng::math::Euler(0, c.heading, 0);
    const eng::Vec3 forward = facing * eng::math::kForward;
    const eng::Vec3 behind = start - forward * 20.0f + eng::Vec3(0, c.height, 0);
    UnitMovement& tank = Tank({{behind, ""}, {start + forward * 40.0f, ""}});
    tank.transform().SetPositionAndRotation(start, facing);
    float nearest = eng::math::Distance(start, behind);
    for (int frame = 0; frame < 1000 && tank.sel_ltargetPointPos == 0; ++frame) {
      Frames(1);
      nearest = std::min(nearest, eng::math::Distance(tank.transform().position(), behind));
    }
    EXPECT_EQ(static_cast<int>(tank.sel_ltargetPointPos), 1) << "reached it within 20 s; came no nearer than " << nearest;
    EXPECT_NEAR(tank.transform().forward().y, 0, 1e-5f) << "upright all the while";
  }
}

// The first robot level's tank: out along its lane, a wait, on to its far end, back to the other
// end and round again, never leaving the lane by more than its turning circle.
TEST_F(TankTest, DrivesItsRouteRoundAndRoundWithinIt) {
  UnitMovement& tank = Tank({{{3, 0, -4}, "wait"}, {{30, 0, -4}, ""}, {{-30, 0, -4}, ""}});
  tank.transform().SetPositionAndRotation({-34, 0, -4}, eng::math::Euler(0, 90, 0));
  std::vector<int> visited{tank.sel_ltargetPointPos};
  float offLane = 0;
  for (int frame = 0; frame < 8000; ++frame) {  // 160 s
    Frames(1);
    if (tank.sel_ltargetPointPos != visited.back()) visited.push_back(tank.sel_ltargetPointPos);
    const eng::Vec3 at = tank.transform().position();
    offLane = std::max({offLane, std::fabs(at.z + 4), std::fabs(at.x) - 34});
  }
  ASSERT_GE(visited.size(), 7u);
  EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  EXPECT_LT(offLane, 8.0f);
}

TEST_F(TankTest, ARouteLongerThanTheOneByteIndexIsRefused) {
  // One byte holds the indices 0 to 255, so 256 waypoints fit and 257 is the first length that
  // does not. The whole route is dropped rather than cut short, and the tank stays idle.
  std::vector<std::pair<eng::Vec3, std::string>> route(257, {{0, 0, 10}, ""});
  UnitMovement& tank = Tank(route);
  Frames(2);
  EXPECT_FALSE(tank.routeAccepted());
  EXPECT_TRUE(tank.targetPointsPos.empty());
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "a route of 257 waypoints is more than 256"), 1);
  EXPECT_EQ(tank.animName, "Idle");
}

TEST_F(TankTest, TrackScrollsOnlyInDrivingStatesAndBackwardsWhenReversing) {
  eng::GameObject& tank = world_.CreateObject("TrackedTank");
  eng::Animator& animator = tank.AddComponent<eng::Animator>(TestTankController());
  eng::GameObject& track = world_.CreateObject("Track", &tank.transform());
  eng::MeshRenderer& renderer = track.AddComponent<eng::MeshRenderer>();
  auto shared = renderer.sharedMaterial();
  LGT_trackMove& scroll = track.AddComponent<LGT_trackMove>();
  Frames(1);
  EXPECT_EQ(scroll.offset, 0);  // idle
  struct Case {
    const char* state;
    float perFrame;
  };
  for (const Case& c : {Case{"MoveForward", -0.03f}, Case{"MoveLeft", -0.03f}, Case{"MoveRight", -0.03f}, Case{"MoveBack", 0.03f}}) {
    SCOPED_TRACE(c.state);
    animator.Play(c.state);
    const float before = scroll.offset;
    Frames(2);
    EXPECT_NEAR(scroll.offset - before, 2 * c.perFrame, 1e-5f);
    EXPECT_NEAR(renderer.material()->mainTextureOffset.y, scroll.offset, 1e-6f);
  }
  if (shared) {
    EXPECT_EQ(shared->mainTextureOffset.y, 0);  // the shared material is untouched
  }
}

}  // namespace
}  // namespace game::test
