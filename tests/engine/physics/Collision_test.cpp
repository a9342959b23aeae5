/*
 * Checks which collider pairs touch, what the callbacks report to either side, and how contacts
 * end. ContactRecorder components log events as strings such as "CollisionEnter:Ground" and keep
 * the Collision data, which the tests read after a number of 0.02 s steps. Several tests change a
 * pair while it is in contact, or during the callbacks themselves, where the order of events
 * matters.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

TEST(Collision, EnterReportsTheOtherColliderWithPointsAndNormalsToBothSides) {
  PhysicsScene s;
  GameObject& ground = s.Ground();
  auto& groundLog = ground.AddComponent<ContactRecorder>();
  GameObject& box = s.Box("Box", {0, 1, 0});
  auto& boxLog = box.AddComponent<ContactRecorder>();
  s.Steps(60);

  ASSERT_EQ(boxLog.count("CollisionEnter:Ground"), 1);
  ASSERT_EQ(groundLog.count("CollisionEnter:Box"), 1);
  // Both sides see the same contact from their own end. The normal points towards the receiver, so
  // it is +1 for the box and -1 for the ground. The relative velocity is the other side's minus
  // the receiver's: after a 0.5 m drop the box falls at about 3.1 m/s, so it sees the ground
  // coming up at that speed.
  const Collision& hit = boxLog.collisions.front();
  EXPECT_EQ(hit.collider, ground.GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, nullptr) << "the ground has no rigid body";
  ASSERT_FALSE(hit.contacts.empty());
  for (const ContactPoint& p : hit.contacts) {
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "from the ground towards the box";
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f) << "on the ground's top face";
  }
  EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "the ground rose to meet the falling box";
  EXPECT_NEAR(groundLog.collisions.front().contacts.front().normal.y, -1.0f, 1e-3f) << "the ground's view is mirrored";
  EXPECT_EQ(groundLog.collisions.front().rigidbody, box.GetComponent<Rigidbody>());
}

TEST(Collision, AnIgnoredPairPassesThrough) {
  PhysicsScene s;
  GameObject& ground = s.Ground();
  GameObject& ghost = s.Box("Ghost", {0, 1, 0});
  // A second box on the same ground shows that ignoring one pair leaves the ground solid for
  // others.
  GameObject& solid = s.Box("Solid", {3, 1, 0});
  s.physics.IgnoreCollision(*ghost.GetComponent<Collider>(), *ground.GetComponent<Collider>());
  // Asked with the two colliders swapped, because an ignored pair has no order.
  EXPECT_TRUE(s.physics.GetIgnoreCollision(*ground.GetComponent<Collider>(), *ghost.GetComponent<Collider>()));
  auto& log = ghost.AddComponent<ContactRecorder>();
  s.Steps(60);
  EXPECT_LT(ghost.transform().position().y, -2.0f) << "fell through the ground";
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);
  EXPECT_TRUE(log.log.empty());
}

TEST(Collision, IgnoringIsPerColliderOnABodyMadeOfSeveral) {
  // A shot fired by a vehicle of two parts: ignoring one part still lets it hit the other.
  for (const bool ignoreBoth : {false, true}) {
    PhysicsScene s;
    GameObject& vehicle = s.world.CreateObject("Vehicle");
    // Hull and turret have no body of their own and both belong to this one. Ignoring must
    // therefore be decided per child collider, since a decision per body would let the shot
    // through both or neither.
    vehicle.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& hull = s.world.CreateObject("Hull", &vehicle.transform());
    auto& hullBox = hull.AddComponent<BoxCollider>();
    GameObject& turret = s.world.CreateObject("Turret", &vehicle.transform());
    turret.transform().SetLocalPosition({0, 0, 3});
    auto& turretBox = turret.AddComponent<BoxCollider>();
    GameObject& shot = s.Sphere("Shot", {0, 0, -2}, true, 0.1f);
    Rigidbody& rb = *shot.GetComponent<Rigidbody>();
    rb.useGravity = false;
    rb.SetVelocity({0, 0, 5});
    auto& log = shot.AddComponent<ContactRecorder>();
    s.physics.IgnoreCollision(*shot.GetComponent<Collider>(), hullBox);
    if (ignoreBoth) s.physics.IgnoreCollision(*shot.GetComponent<Collider>(), turretBox);
    // 2 s at 5 m/s is 10 m, so an unhindered shot goes from z = -2 to about 8, well past the
    // turret at 3.
    s.Steps(100);
    if (ignoreBoth) {
      EXPECT_TRUE(log.log.empty());
      EXPECT_GT(shot.transform().position().z, 5.0f) << "through both parts";
    } else {
      EXPECT_EQ(log.log, (std::vector<std::string>{"CollisionEnter:Turret"}));
      EXPECT_LT(shot.transform().position().z, 2.5f) << "through the hull, stopped by the turret";
    }
  }
}

TEST(Collision, IgnoringAPairWhileItTouchesEndsTheContact) {
  PhysicsScene s;
  GameObject& ground = s.Ground();
  GameObject& box = s.Box("Box", {0, 0.5f, 0});
  auto& log = box.AddComponent<ContactRecorder>();
  s.Steps(10);
  ASSERT_EQ(log.count("CollisionEnter:Ground"), 1);
  s.physics.IgnoreCollision(*box.GetComponent<Collider>(), *ground.GetComponent<Collider>());
  // The pair is already touching when it is ignored, so the contact has to be dropped and its Exit
  // sent while the colliders still overlap or meet. The 0.6 s that follow let the box sink
  // through.
  s.Steps(30);
  EXPECT_EQ(log.count("CollisionExit:Ground"), 1);
  EXPECT_LT(box.transform().position().y, 0.0f);
}

TEST(Collision, LayersSetNotToCollidePassThrough) {
  PhysicsScene s;
  s.Ground();
  GameObject& box = s.Box("Box", {0, 1, 0});
  box.layer = 8;
  // The layers are given here in one order and queried below in the other, as the setting applies
  // to the pair.
  s.physics.IgnoreLayerCollision(8, layers::kDefault);
  EXPECT_TRUE(s.physics.GetIgnoreLayerCollision(layers::kDefault, 8));
  s.Steps(60);
  EXPECT_LT(box.transform().position().y, -2.0f);
}

TEST(Collision, DisablingAColliderWhileTouchingRaisesExitAtOnce) {
  struct Case {
    const char* how;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*act)(GameObject& box);
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject& b) { b.GetComponent<Collider>()->SetEnabled(false); }},
      {"object deactivated", [](GameObject& b) { b.SetActive(false); }},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    GameObject& ground = s.Ground();
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    GameObject& box = s.Box("Box", {0, 0.5f, 0});
    s.Steps(10);
    ASSERT_EQ(groundLog.count("CollisionEnter:Box"), 1) << c.how;
    c.act(box);
    // No step has run since the act, so the Exit must have been raised inside the call that
    // disabled the collider or the object. The second count, after more steps, catches one that is
    // sent again.
    EXPECT_EQ(groundLog.count("CollisionExit:Box"), 1) << c.how << ": delivered before the next step";
    s.Steps(10);
    EXPECT_EQ(groundLog.count("CollisionExit:Box"), 1) << c.how << ": and only once";
  }
}

TEST(Collision, AReceiverMayDestroyWhatItTouchesDuringTheCallbacks) {
  PhysicsScene s;
  GameObject& ground = s.Ground();
  struct Shredder : Component {
    int hits = 0;
    void OnCollisionEnter(const Collision& c) override {
      ++hits;
      // Destroying and disabling here happens while contacts are being delivered, so the dispatch
      // has to cope with pairs that vanish under it, including those of the other box landing in
      // the same step.
      world().Destroy(*c.gameObject);
      c.collider->SetEnabled(false);  // and switch it off at once, mid-dispatch
    }
  };
  auto& shredder = ground.AddComponent<Shredder>();
  GameObject& a = s.Box("A", {0, 0.6f, 0});
  GameObject& b = s.Box("B", {2, 0.6f, 0});  // both land in the same step
  // The recorders make the boxes receivers too, so there are callbacks due on objects that the
  // shredder has just destroyed.
  a.AddComponent<ContactRecorder>();
  b.AddComponent<ContactRecorder>();
  s.Steps(30);
  EXPECT_EQ(shredder.hits, 2);
  EXPECT_EQ(s.physics.colliderCount(), 1) << "only the ground is left";
  // No pair may outlive its colliders. A leftover one would still refer to a box that is gone.
  EXPECT_EQ(s.physics.contactPairCount(), 0);
}

TEST(Collision, AChildColliderIsPartOfItsParentsBody) {
  PhysicsScene s;
  s.Ground();
  GameObject& root = s.world.CreateObject("Cart");
  root.transform().SetPosition({0, 2, 0});
  root.AddComponent<Rigidbody>();
  auto& log = root.AddComponent<ContactRecorder>();
  for (float x : {-1.0f, 1.0f}) {
    GameObject& wheel = s.world.CreateObject("Wheel", &root.transform());
    // The wheels hang 0.5 below the root with a radius of 0.25, so the cart rests with its root at
    // 0.75.
    wheel.transform().SetLocalPosition({x, -0.5f, 0});
    wheel.AddComponent<SphereCollider>().radius = 0.25f;
  }
  s.Steps(150);
  EXPECT_NEAR(root.transform().position().y, 0.75f, 0.03f) << "resting on both wheels";
  EXPECT_EQ(root.GetComponentInChildren<SphereCollider>()->attachedRigidbody(), root.GetComponent<Rigidbody>());
  // Two Enters with one body, because contacts are counted per collider pair and passed up to the
  // object that holds the Rigidbody.
  EXPECT_EQ(log.count("CollisionEnter:Ground"), 2) << "the body's object hears each wheel's contact";
}

TEST(Collision, AKinematicBodyMovedByMovePositionPushesADynamicOne) {
  PhysicsScene s;
  s.Ground();
  GameObject& pusher = s.Box("Pusher", {0, 0.5f, 0});
  Rigidbody& rb = *pusher.GetComponent<Rigidbody>();
  rb.isKinematic = true;
  // There is a gap of 0.2 between the facing sides at 0.5 and 0.7, so the pusher travels a little
  // before it meets the crate.
  GameObject& crate = s.Box("Crate", {1.2f, 0.5f, 0});
  struct Driver : Component {
    Rigidbody* body = nullptr;
    // Asks for 0.04 m per step from wherever the body is now, so 50 steps add up to 2 m only if
    // the previous target has been reached each time.
    void FixedUpdate() override { body->MovePosition(body->position() + Vec3(2.0f * 0.02f, 0, 0)); }
  };
  pusher.AddComponent<Driver>().body = &rb;
  s.Steps(50);  // 1 s at 2 m/s
  EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-3f);
  EXPECT_EQ(pusher.transform().position().y, 0.5f) << "kinematic: gravity does not act";
  EXPECT_GT(crate.transform().position().x, 2.1f) << "pushed ahead";
}

}  // namespace
