#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

using namespace eng;
using namespace eng::test;

namespace {

TEST(BodyLifecycle, ARigidbodyAddedAfterItsColliderTakesItAlong) {
  PhysicsScene s;
  s.Ground();
  GameObject& box = s.Box("Box", {0, 3, 0}, false);
  // This step runs the box as a collider without a body, so the Rigidbody added next has to take
  // over a collider that the simulation already knows.
  s.Steps(1);
  EXPECT_EQ(box.GetComponent<Collider>()->attachedRigidbody(), nullptr);
  Rigidbody& rb = box.AddComponent<Rigidbody>();
  EXPECT_EQ(box.GetComponent<Collider>()->attachedRigidbody(), &rb);
  s.Steps(100);
  // The fall of 2.5 m takes about 0.7 s of the 2 s, and a box 1 m high then rests with its centre
  // at 0.5.
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST(BodyLifecycle, DisablingTheRigidbodyLeavesAStaticColliderAndKeepsItsVelocity) {
  PhysicsScene s;
  s.Ground();
  GameObject& plank = s.Box("Plank", {0, 2, 0}, true, {4, 0.2f, 4});
  Rigidbody& rb = *plank.GetComponent<Rigidbody>();
  rb.useGravity = false;
  rb.SetVelocity({0, 0, 1});
  // One step at 1 m/s carries the plank 0.02 m, the z it must still have after 100 steps disabled.
  s.Steps(1);
  rb.SetEnabled(false);
  GameObject& crate = s.Box("Crate", {0, 3, 0});
  s.Steps(100);
  EXPECT_NEAR(plank.transform().position().z, 0.02f, 1e-4f) << "frozen where it was";
  // The plank is 0.2 thick around y = 2, so its top is at 2.1, and half the crate's height brings
  // the centre to 2.6.
  EXPECT_NEAR(crate.transform().position().y, 2.6f, 0.03f) << "resting on the now static plank";
  rb.SetEnabled(true);
  EXPECT_NEAR(rb.velocity().z, 1.0f, 1e-5f);
}

// A wreck is switched off while it is put in its droid's place and given its spin, then switched
// on: what is added to a body while it is out of the simulation acts when it returns, as it would
// have on a body that never left, and only once.
TEST(BodyLifecycle, ForcesAndTorquesAddedWhileABodyIsAwayActWhenItReturns) {
  static constexpr ForceMode kModes[] = {ForceMode::Force, ForceMode::Acceleration, ForceMode::Impulse,
                                         ForceMode::VelocityChange};
  struct Case {
    const char* name;
    void (*push)(Rigidbody&);
  };
  const Case cases[] = {
      {"torques", [](Rigidbody& rb) { for (ForceMode m : kModes) rb.AddTorque({0.5f, 3, 1}, m); }},
      {"forces", [](Rigidbody& rb) { for (ForceMode m : kModes) rb.AddForce({2, 0, -1}, m); }},
      {"relative ones", [](Rigidbody& rb) {
         rb.AddRelativeTorque({0, 0, 2}, ForceMode::VelocityChange);
         rb.AddRelativeForce({0, 1, 3}, ForceMode::Impulse);
       }},
      {"pushes at a point", [](Rigidbody& rb) {
         for (ForceMode m : kModes) rb.AddForceAtPosition({0, 0, 4}, rb.position() + Vec3(0.5f, 0.2f, 0), m);
       }},
  };
  for (const Case& c : cases) {
    for (const bool wholeObject : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (wholeObject ? ", object switched off" : ", body disabled"));
      PhysicsScene s;
      GameObject& away = s.Box("Away", {0, 5, 0}, true, {1, 0.5f, 2});
      GameObject& stayed = s.Box("Stayed", {10, 5, 0}, true, {1, 0.5f, 2});
      for (GameObject* go : {&away, &stayed}) {
        go->transform().SetEulerAngles({0, 90, 30});
        Rigidbody& rb = *go->GetComponent<Rigidbody>();
        rb.mass = 2;
        rb.useGravity = false;
        rb.angularDrag = 0;
      }
      Rigidbody& awayBody = *away.GetComponent<Rigidbody>();
      Rigidbody& stayedBody = *stayed.GetComponent<Rigidbody>();
      s.Steps(1);
      auto switchAway = [&](bool on) { wholeObject ? away.SetActive(on) : awayBody.SetEnabled(on); };
      switchAway(false);
      c.push(awayBody);
      switchAway(true);
      c.push(stayedBody);
      for (int step = 0; step < 2; ++step) {
        s.Steps(1);
        ASSERT_GT(math::Magnitude(stayedBody.velocity()) + math::Magnitude(stayedBody.angularVelocity()), 0.5f);
        EXPECT_LT(math::Distance(awayBody.velocity(), stayedBody.velocity()), 1e-4f) << "step " << step;
        EXPECT_LT(math::Distance(awayBody.angularVelocity(), stayedBody.angularVelocity()), 1e-4f) << "step " << step;
      }
    }
  }
}

TEST(BodyLifecycle, ABodyThatReturnsKinematicDropsWhatWasAddedWhileItWasAway) {
  PhysicsScene s;
  GameObject& ball = s.Sphere("Ball", {0, 5, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.useGravity = false;
  s.Steps(1);
  ball.SetActive(false);
  rb.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
  rb.AddForce({0, 0, 3}, ForceMode::VelocityChange);
  rb.isKinematic = true;
  ball.SetActive(true);
  s.Steps(1);
  rb.isKinematic = false;
  s.Steps(1);
  EXPECT_EQ(rb.velocity(), Vec3(0.0f));
  EXPECT_EQ(rb.angularVelocity(), Vec3(0.0f));
}

TEST(BodyLifecycle, FieldsChangedAtRunTimeTakeEffectAtTheNextStep) {
  PhysicsScene s;
  GameObject& zone = s.world.CreateObject("Zone");
  auto& sphere = zone.AddComponent<SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = 1.0f;
  auto& log = zone.AddComponent<ContactRecorder>();
  // The ball's near side is 2.75 from the zone's centre: outside the first radius of 1 and inside
  // the later one of 3, with neither object moving.
  s.Sphere("Ball", {3, 0, 0}, true, 0.25f).GetComponent<Rigidbody>()->useGravity = false;
  s.Steps(3);
  EXPECT_TRUE(log.log.empty());
  sphere.radius = 3.0f;  // an activator widening its sphere
  s.Steps(3);
  EXPECT_EQ(log.log, (std::vector<std::string>{"Enter:Ball"}));
  EXPECT_NEAR(sphere.bounds().extents.x, 3.0f, 1e-4f);
}

TEST(BodyLifecycle, ATriggerMovedOutFromUnderItsBodyStopsRidingOnIt) {
  PhysicsScene s;
  GameObject& droid = s.Sphere("Droid", {0, 0, 0});
  droid.GetComponent<Rigidbody>()->useGravity = false;
  GameObject& activator = s.world.CreateObject("Activator", &droid.transform());
  auto& sphere = activator.AddComponent<SphereCollider>();
  sphere.isTrigger = true;
  s.Steps(1);
  EXPECT_EQ(sphere.attachedRigidbody(), droid.GetComponent<Rigidbody>());
  // The activator has to be detached before the droid becomes its child, or the two would be each
  // other's parent. Afterwards the droid's body is below the trigger and no longer above it, so
  // the trigger has no body to ride on.
  activator.transform().SetParent(nullptr);
  droid.transform().SetParent(&activator.transform());
  droid.SetActive(false);
  s.Steps(1);
  EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
}

TEST(BodyLifecycle, DragSlowsByItsRatePerSecond) {
  PhysicsScene s;
  Rigidbody& rb = *s.Sphere("Ball", {0, 0, 0}).GetComponent<Rigidbody>();
  rb.useGravity = false;
  rb.drag = 5.0f;
  rb.SetVelocity({10, 0, 0});
  s.Steps(1);
  // Drag takes a linear share per step: 10 * (1 - 0.1) = 9. An exponential decay would give about
  // 9.05, which the tolerance rejects.
  EXPECT_NEAR(rb.velocity().x, 10.0f * (1 - 5.0f * 0.02f), 1e-4f);
}

TEST(BodyLifecycle, FrozenAxesDoNotMove) {
  PhysicsScene s;
  GameObject& ball = s.Sphere("Ball", {0, 5, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  s.Steps(1);
  rb.AddForce({50, 0, 0});
  rb.AddTorque({0, 0, 10}, ForceMode::Impulse);
  s.Steps(10);
  // Gravity is still on, so an exact 5 shows that the frozen axis takes no movement at all, while
  // the push along the free x axis does get through.
  EXPECT_EQ(ball.transform().position().y, 5.0f);
  EXPECT_GT(ball.transform().position().x, 0.0f);
  EXPECT_EQ(rb.angularVelocity(), Vec3(0.0f));
}

TEST(BodyLifecycle, ABodyAsleepOnAColliderWakesWhenTheColliderGoes) {
  PhysicsScene s;
  GameObject& ground = s.Ground();
  GameObject& box = s.Box("Box", {0, 0.5f, 0});
  s.Steps(200);  // 4 s: asleep
  ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
  ground.SetActive(false);
  s.Steps(20);
  // 20 steps are 0.4 s of free fall, about 0.8 m, which takes the centre from 0.5 to roughly -0.3.
  // A box still asleep would have stayed at 0.5.
  EXPECT_LT(box.transform().position().y, -0.1f);
}

TEST(BodyLifecycle, AStaticColliderMovedOntoASleepingBodyWakesIt) {
  PhysicsScene s;
  s.Ground();
  GameObject& box = s.Box("Box", {0, 0.5f, 0});
  GameObject& zone = s.Trigger("Zone", {5, 0.5f, 0}, Vec3(2.0f));
  auto& log = zone.AddComponent<ContactRecorder>();
  s.Steps(200);
  // The box must be asleep before the zone moves, otherwise the Enter would prove nothing about
  // waking.
  ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
  zone.transform().SetPosition({0, 0.5f, 0});  // a mount trigger carried along by its vehicle
  s.Steps(3);
  EXPECT_EQ(log.log, (std::vector<std::string>{"Enter:Box"}));
}

TEST(BodyLifecycle, ContinuousDetectionStopsAFastBodyAtAThinWall) {
  for (const auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
    PhysicsScene s;
    s.Box("Wall", {0, 0, 5}, false, {10, 10, 0.1f});
    Rigidbody& rb = *s.Sphere("Bullet", {0, 0, 0}, true, 0.05f).GetComponent<Rigidbody>();
    rb.useGravity = false;
    rb.collisionDetectionMode = mode;
    // The ball is at z = 4 after one step and 8 after two, so it never overlaps the wall, which
    // spans 4.95 to 5.05, at the end of a step. Only a sweep between the two positions can find
    // it.
    rb.SetVelocity({0, 0, 200});  // 4 m per step
    s.Steps(5);
    if (mode == CollisionDetectionMode::Continuous)
      EXPECT_LT(rb.position().z, 5.0f) << "stopped";
    else
      EXPECT_GT(rb.position().z, 5.0f) << "tunnelled, as discrete detection does";
  }
}

TEST(BodyLifecycle, GravityIsTheWorldsAndCanChange) {
  PhysicsScene s;
  EXPECT_EQ(s.physics.gravity(), Vec3(0, -9.81f, 0));
  Rigidbody& rb = *s.Sphere("Ball", {0, 0, 0}).GetComponent<Rigidbody>();
  s.physics.SetGravity({0, 0, 2});
  s.Steps(1);
  // One step under the new gravity gives 2 * 0.02 = 0.04. A y of exactly 0 shows that the old
  // downward pull took no part in it.
  EXPECT_NEAR(rb.velocity().z, 0.04f, 1e-6f);
  EXPECT_EQ(rb.velocity().y, 0.0f);
}

TEST(Physics, ShortcutsReachTheRunningWorld) {
  PhysicsScene s;
  GameObject& wall = s.Box("Wall", {0, 0, 5}, false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, wall.GetComponent<Collider>());
  // The small sphere sits at the wall's centre, well inside it, so a hit here depends on overlap
  // with the volume and not on crossing a face.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f).size(), 1u);
  EXPECT_EQ(Physics::Current(), &s.physics);
}

}  // namespace
