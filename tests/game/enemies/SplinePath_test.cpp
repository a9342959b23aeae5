// The camera path: positions, rotations, rests and eases against points worked out by hand, the
// follower's playback on its object, and paths that cannot be played as given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/GameFixture.h"
#include "game/enemies/demo/CameraSplineInterpolator.h"
#include "game/enemies/demo/SplineNodeProperties.h"
#include "game/enemies/demo/SplinePath.h"

namespace game::test {
namespace {

using eng::Vec3;

// Two nodes 10 apart on x: the camera rests 1 s at the first and arrives at the second at 5 s.
SplinePath StraightLeg(float easeOut, float easeIn) {
  SplinePath path;
  // After the rotation come the arrival time, the rest and a pair of eases, the arriving one first
  // and the leaving one second. A is left at 0 + 1 = 1 s. The outer ease of both nodes stays 0,
  // since no leg leads into A or out of B.
  path.SetNodes({SplineNode("A", Vec3(0.0f), eng::math::kIdentity, 0, 1, {0, easeOut}),
                 SplineNode("B", Vec3(10, 0, 0), eng::math::Euler(0, 90, 0), 5, 0, {easeIn, 0})});
  return path;
}

// One sample of the leg: the two eases, the path time, which includes the one-second rest, and the
// x expected there.
struct LegCase {
  const char* name;
  float easeOut, easeIn, seconds, x;
};

class StraightLegTest : public ::testing::TestWithParam<LegCase> {};

// Travel runs from 1 s to 5 s, so t = 2 is a quarter of the way in time and t = 3 half way. With
// the ends repeated the Catmull-Rom leg is x = 5s + 15s^2 - 10s^3 for a progress s; the eases
// give s = u (none), -u^3 + 2u^2 (out of the first node only) and 3u^2 - 2u^3 (both).
TEST_P(StraightLegTest, PassesThePointsWorkedOutByHand) {
  const LegCase& c = GetParam();
  EXPECT_NEAR(StraightLeg(c.easeOut, c.easeIn).Sample(c.seconds).position.x, c.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Timing, StraightLegTest,
    ::testing::Values(LegCase{"RestingAtTheFirstNode", 0, 0, 0.5f, 0}, LegCase{"LeavingAtTheEndOfTheRest", 0, 0, 1, 0},
                      LegCase{"QuarterTimeUneased", 0, 0, 2, 2.03125f}, LegCase{"HalfTimeUneased", 0, 0, 3, 5},
                      LegCase{"QuarterTimeEasedOut", 1, 0, 2, 0.713234f}, LegCase{"QuarterTimeEasedBothWays", 1, 1, 2, 1.109314f},
                      LegCase{"HalfTimeEasedBothWays", 1, 1, 3, 5}, LegCase{"Arrived", 1, 1, 5, 10},
                      LegCase{"PastTheEnd", 0, 0, 9, 10}),
    [](const ::testing::TestParamInfo<LegCase>& info) { return std::string(info.param.name); });

TEST(SplinePath, BlendsRotationsAndFinishesWhenTheLastNodeIsLeft) {
  const SplinePath path = StraightLeg(0, 0);
  EXPECT_NEAR(eng::math::EulerAngles(path.Sample(3).rotation).y, 45.0f, 1e-3f) << "half way: half the turn";
  EXPECT_FALSE(path.Sample(4.99f).finished);
  // B has no rest, so it is left at the moment it is reached: the path is finished at 5 s exactly,
  // and that is also its duration.
  EXPECT_TRUE(path.Sample(5).finished);
  EXPECT_FLOAT_EQ(path.duration(), 5);
}

TEST(SplinePath, CurvesThroughTheMiddleNodeWithItsNeighboursAsTangents) {
  SplinePath path;
  // The path bends by a right angle at B, and the legs take two seconds each, so a sample at 1 s
  // lies half way along the first one.
  path.SetNodes({SplineNode("A", Vec3(0.0f), eng::math::kIdentity, 0, 0, {0, 0}),
                 SplineNode("B", Vec3(10, 0, 0), eng::math::kIdentity, 2, 0, {0, 0}),
                 SplineNode("C", Vec3(10, 0, 10), eng::math::kIdentity, 4, 0, {0, 0})});
  // First leg at s = 0.5: 0.5 * (0.5 (p2 - p0) + 0.25 (4 p2 - p3) + 0.125 (p3 - 3 p2)) = (5, 0, -0.625).
  const Vec3 p = path.Sample(1).position;
  // A is repeated in front of the first leg, so p0 and p1 are both the origin and drop out. In x
  // this leaves 0.5 * (5 + 0.25 * 30 - 0.125 * 20) = 5, in z 0.5 * (-2.5 + 1.25) = -0.625.
  EXPECT_NEAR(p.x, 5.0f, 1e-4f);
  EXPECT_NEAR(p.z, -0.625f, 1e-4f) << "swings out before the corner, as the next leg turns";
  // 2 s is where the two legs meet, and the curve must go through B itself there, or the camera
  // would jump from one leg to the next.
  EXPECT_NEAR(path.Sample(2).position.x, 10.0f, 1e-5f);
  EXPECT_NEAR(path.Sample(2).position.z, 0.0f, 1e-5f);
}

TEST(SplinePath, EaseKeepsItsEndsAndNeverGoesBack) {
  for (float out : {0.0f, 0.5f, 1.0f}) {
    for (float in : {0.0f, 0.5f, 1.0f}) {
      // Both ends must hold for every pair of eases tried, since a leg that does not begin at 0
      // and end at 1 would miss its nodes.
      EXPECT_FLOAT_EQ(SplinePath::Ease(0, out, in), 0);
      EXPECT_FLOAT_EQ(SplinePath::Ease(1, out, in), 1);
      float last = 0;
      for (int i = 1; i <= 20; ++i) {
        const float s = SplinePath::Ease(i / 20.0f, out, in);
        // Equal neighbours are allowed, so an ease may stand still for a moment, but a smaller
        // value would make the camera travel backwards.
        EXPECT_GE(s, last) << "out " << out << " in " << in << " at " << i;
        last = s;
      }
    }
  }
}

TEST(SplinePath, RefusesTooFewNodesAndSkipsNodesOutOfTimeOrder) {
  // The capture has to exist before SetNodes runs, because the refusals are logged there and not
  // while sampling.
  eng::LogCapture log;
  SplinePath single;
  single.SetNodes({SplineNode("Only", Vec3(1.0f), eng::math::kIdentity, 0, 0, {0, 0})});
  EXPECT_TRUE(single.empty());
  // Sampling a refused path is allowed and reads as finished at once, which lets whoever plays it
  // stop without a special case.
  EXPECT_TRUE(single.Sample(0).finished);
  EXPECT_TRUE(log.contains("a path needs at least two"));

  SplinePath shuffled;
  // A is left at 0 + 2 = 2 s, so "Early", arriving at 1 s, would fall into A's rest and is
  // dropped. B at 4 s comes late enough and becomes the second node.
  shuffled.SetNodes({SplineNode("A", Vec3(0.0f), eng::math::kIdentity, 0, 2, {0, 0}),
                     SplineNode("Early", Vec3(5.0f), eng::math::kIdentity, 1, 0, {0, 0}),
                     SplineNode("B", Vec3(10, 0, 0), eng::math::kIdentity, 4, 0, {0, 0})});
  // This has to stop the test on failure, since the next line reads index 1.
  ASSERT_EQ(shuffled.nodes().size(), 2u);
  EXPECT_EQ(shuffled.nodes()[1].Name, "B");
  EXPECT_TRUE(log.contains("node \"Early\" arrives at 1 s, before node \"A\" is left at 2 s"));
}

TEST(SplineNode, TakesATransformsWorldPoseAndLeavesAfterItsRest) {
  eng::World world;
  eng::GameObject& parent = world.CreateObject("Parent");
  parent.transform().SetPosition({1, 2, 3});
  eng::GameObject& child = world.CreateObject("Child", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  // The child's local (1, 0, 0) under a parent at (1, 2, 3) is (2, 2, 3) in the world, and that is
  // the point the node takes. The rest comes in through the constructor and the arrival time is
  // set afterwards, so the leave time has to follow later changes: 2 + 1.5 = 3.5.
  SplineNode node("N", child.transform(), 1.5f);
  node.ArrivalTime = 2;
  EXPECT_EQ(node.Point, Vec3(2, 2, 3));
  EXPECT_FLOAT_EQ(node.GetLeaveTime(), 3.5f);
  const SplineNode copy(node);
  EXPECT_EQ(copy.Name, "N");
  EXPECT_FLOAT_EQ(copy.GetLeaveTime(), 3.5f);
}

class CameraPathTest : public GameFixture {
 protected:
  // The SplineNodeProperties component is what makes a child count as a node, and its BreakTime is
  // the rest there.
  eng::GameObject& Node(eng::Transform& root, const char* name, const Vec3& at, float rest) {
    eng::GameObject& node = world_.CreateObject(name, &root);
    node.transform().SetPosition(at);
    node.AddComponent<SplineNodeProperties>().BreakTime = rest;
    return node;
  }
};

TEST_F(CameraPathTest, PlaysTheNodeObjectsInTurnAndReadsStoppedAtTheEnd) {
  eng::GameObject& root = world_.CreateObject("Path");
  Node(root.transform(), "Start", Vec3(0.0f), 0);
  Node(root.transform(), "Middle", Vec3(10, 0, 0), 1);
  Node(root.transform(), "End", Vec3(10, 0, 10), 0);
  // This child has no node properties, so it must be passed over and the list below stays at
  // three.
  world_.CreateObject("NotANode", &root.transform());
  eng::GameObject& camera = world_.CreateObject("Camera");
  CameraSplineInterpolator& follower = camera.AddComponent<CameraSplineInterpolator>();
  follower.pathRoot = root.transform();
  follower.legTime = 2;
  // Arrivals 0, 2 and 5 s (the middle node rests 1 s).
  EXPECT_EQ(follower.NodesOfPathRoot().size(), 3u);
  // 2.5 s falls into the middle node's rest, which lasts from 2 s to 3 s. The further 2.6 s bring
  // the total to 5.1 s, just past the last arrival.
  StepSeconds(world_, 2.5);
  EXPECT_EQ(follower.state(), "Playing");
  EXPECT_NEAR(camera.transform().position().x, 10.0f, 1e-4f) << "resting at the middle node";
  StepSeconds(world_, 2.6);
  EXPECT_EQ(follower.state(), "Stopped");
  EXPECT_NEAR(camera.transform().position().z, 10.0f, 1e-4f);
  EXPECT_EQ(log_.count("Camera path stopped at \"End\""), 1);
}

TEST_F(CameraPathTest, APathOfOneNodeStopsAtOnceAndLeavesTheCameraWhereItIs) {
  eng::GameObject& root = world_.CreateObject("Path");
  Node(root.transform(), "Lonely", Vec3(5.0f), 0);
  eng::GameObject& camera = world_.CreateObject("Camera");
  // The camera starts away from the node at (5, 5, 5), so its unchanged position shows that the
  // lone node was not applied to it.
  camera.transform().SetPosition({1, 1, 1});
  CameraSplineInterpolator& follower = camera.AddComponent<CameraSplineInterpolator>();
  follower.pathRoot = root.transform();
  StepSeconds(world_, 0.1);
  EXPECT_EQ(follower.state(), "Stopped");
  EXPECT_EQ(camera.transform().position(), Vec3(1.0f));
}

}  // namespace
}  // namespace game::test
