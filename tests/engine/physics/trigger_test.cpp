/*
 * Checks that a trigger pairs each enter with one exit, whether the body flies out or is destroyed
 * inside.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// Contact lasts from x = -1.25 to 1.25, the zone's half size plus the ball's radius, so the ball
// is well clear when the steps end.
TEST(Trigger, ASphereRaisesEnterOnceAndExitOnceWhenItLeaves) {
  PhysicsScene s;
  GameObject& zone = s.Trigger("Zone", {0, 0, 0}, Vec3(2.0f));
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  GameObject& ball = s.Sphere("Ball", {-3, 0, 0}, true, 0.25f);
  auto& ballLog = ball.AddComponent<ContactRecorder>();
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.useGravity = false;
  rb.SetVelocity({5, 0, 0});  // crosses the 2 m zone in well under a second
  s.Steps(100);
  EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"Enter:Ball", "Exit:Ball"}));
  EXPECT_EQ(ballLog.log, (std::vector<std::string>{"Enter:Zone", "Exit:Zone"}));
}

// The exit still carries the ball's name, though the ball was destroyed before those steps.
TEST(Trigger, DestroyingTheSphereInsideRaisesExit) {
  PhysicsScene s;
  GameObject& zone = s.Trigger("Zone", {0, 0, 0}, Vec3(4.0f));
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  GameObject& ball = s.Sphere("Ball", {0, 0, 0}, true, 0.25f);
  ball.GetComponent<Rigidbody>()->useGravity = false;
  s.Steps(5);
  ASSERT_EQ(zoneLog.log, (std::vector<std::string>{"Enter:Ball"}));
  s.world.Destroy(ball);
  s.Steps(5);
  EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"Enter:Ball", "Exit:Ball"}));
}

}  // namespace
