/*
 * Runs trigger volumes against moving, static, kinematic and parented objects and compares the
 * callbacks each side receives. Most cases place a zone and a body, attach a ContactRecorder
 * before stepping, and then compare its ordered "Enter:name" and "Exit:name" strings. Recorders
 * have to be attached before the first step, or the enter would be missed. Gravity is switched off
 * on dynamic bodies so that only the test moves them.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// The zone spans x from -1 to 1 and the ball has radius 0.25, so they touch from x = -1.25 to
// 1.25. At 5 m/s from -3 that is 0.35 s to 0.85 s, and the remaining steps would show a repeated
// event.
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

TEST(Trigger, DestroyingTheSphereInsideRaisesExit) {
  PhysicsScene s;
  GameObject& zone = s.Trigger("Zone", {0, 0, 0}, Vec3(4.0f));
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  GameObject& ball = s.Sphere("Ball", {0, 0, 0}, true, 0.25f);
  ball.GetComponent<Rigidbody>()->useGravity = false;
  s.Steps(5);
  // Asserted rather than expected, because an exit means nothing if the ball was not inside first.
  ASSERT_EQ(zoneLog.log, (std::vector<std::string>{"Enter:Ball"}));
  s.world.Destroy(ball);
  s.Steps(5);
  EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"Enter:Ball", "Exit:Ball"}));
}

// The exit has to arrive inside the call that switches the zone off: the log is compared before
// another step runs. The later steps then prove that it is not reported a second time.
TEST(Trigger, DeactivatingOrDisablingTheTriggerWhileOccupiedRaisesExitOnBothSides) {
  struct Case {
    const char* how;
    void (*act)(GameObject& zone);
  };
  const Case cases[] = {
      {"trigger disabled", [](GameObject& z) { z.GetComponent<Collider>()->SetEnabled(false); }},
      {"trigger deactivated", [](GameObject& z) { z.SetActive(false); }},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case, so the first one's contacts cannot leak into the second.
    PhysicsScene s;
    GameObject& zone = s.Trigger("Zone", {0, 0, 0}, Vec3(4.0f));
    GameObject& ball = s.Sphere("Ball", {0, 0, 0}, true, 0.25f);
    ball.GetComponent<Rigidbody>()->useGravity = false;
    auto& ballLog = ball.AddComponent<ContactRecorder>();
    s.Steps(3);
    c.act(zone);
    EXPECT_EQ(ballLog.log, (std::vector<std::string>{"Enter:Zone", "Exit:Zone"})) << c.how;
    s.Steps(3);
    EXPECT_EQ(ballLog.log.size(), 2u) << c.how << ": no more callbacks";
  }
}

// Both boxes lie inside the zone, which reaches from -2 to 2. Rock has no body and stays silent,
// while Lift is reported although it is kinematic.
TEST(Trigger, NeedsARigidBodyOrControllerOnOneSide) {
  PhysicsScene s;
  GameObject& zone = s.Trigger("Zone", {0, 0, 0}, Vec3(4.0f));
  auto& log = zone.AddComponent<ContactRecorder>();
  s.Box("Rock", {0, 0, 0}, false);  // static: no report
  GameObject& lift = s.Box("Lift", {0, 1, 0}, true);
  lift.GetComponent<Rigidbody>()->isKinematic = true;
  s.Steps(5);
  EXPECT_EQ(log.log, (std::vector<std::string>{"Enter:Lift"}));
}

// The two sides hear different names. The water is told of the collider's own object, Sensor,
// while Hero, which has no collider itself, hears through its body.
TEST(Trigger, ATriggerOnABodysChildMovesWithItAndReportsToTheBodysObject) {
  PhysicsScene s;
  GameObject& hero = s.world.CreateObject("Hero");
  Rigidbody& rb = hero.AddComponent<Rigidbody>();
  rb.useGravity = false;
  rb.SetVelocity({4, 0, 0});
  auto& heroLog = hero.AddComponent<ContactRecorder>();
  GameObject& sensor = s.world.CreateObject("Sensor", &hero.transform());
  auto& sphere = sensor.AddComponent<SphereCollider>();
  sphere.isTrigger = true;
  GameObject& water = s.Trigger("Water", {5, 0, 0}, Vec3(2.0f));
  auto& waterLog = water.AddComponent<ContactRecorder>();
  // The sensor touches at x = 3.5, after 0.875 s, so the enter falls just before the end of the
  // run.
  s.Steps(50);  // 4 m in 1 s: reaches the water at x = 4 - 0.5
  EXPECT_EQ(sphere.attachedRigidbody(), &rb);
  EXPECT_EQ(waterLog.log, (std::vector<std::string>{"Enter:Sensor"}));
  EXPECT_EQ(heroLog.log, (std::vector<std::string>{"Enter:Water"})) << "the body's object hears its child's trigger";
}

// Switching off in the middle of the enter must not cost the tank its own enter, and both sides
// still get the matching exit.
TEST(Trigger, ThePartnerHearsTheEnterEvenWhenTheFirstSideSwitchesOffAtOnce) {
  PhysicsScene s;
  // A shell that goes off on its first contact; it joined first, so it hears first.
  struct Shell : ContactRecorder {
    void OnTriggerEnter(Collider& other) override {
      // Recorded before the collider goes off, since disabling raises the exit at once and the log
      // would otherwise start with it.
      ContactRecorder::OnTriggerEnter(other);
      gameObject().GetComponent<Collider>()->SetEnabled(false);
    }
  };
  GameObject& shell = s.Sphere("Shell", {0, 0, 0}, true, 0.2f);
  shell.GetComponent<Collider>()->isTrigger = true;
  shell.GetComponent<Rigidbody>()->useGravity = false;
  auto& shellLog = shell.AddComponent<Shell>();
  GameObject& tank = s.Trigger("Tank", {0, 0, 0}, Vec3(2.0f));
  auto& tankLog = tank.AddComponent<ContactRecorder>();
  s.Steps(3);
  EXPECT_EQ(tankLog.log, (std::vector<std::string>{"Enter:Shell", "Exit:Shell"}));
  EXPECT_EQ(shellLog.log, (std::vector<std::string>{"Enter:Tank", "Exit:Tank"}));
}

TEST(Trigger, StayIsReportedEachStepWhileInside) {
  PhysicsScene s;
  GameObject& zone = s.Trigger("Zone", {0, 0, 0}, Vec3(4.0f));
  struct Counter : Component {
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
  };
  auto& counter = zone.AddComponent<Counter>();
  s.Sphere("Ball", {0, 0, 0}, true, 0.25f).GetComponent<Rigidbody>()->useGravity = false;
  s.Steps(10);
  // Ten steps give one enter and nine stays, so a step reports one or the other, not both.
  EXPECT_EQ(counter.stays, 9) << "the first step of contact is the enter";
}

}  // namespace
