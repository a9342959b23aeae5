/*
 * Drives a CharacterController from a Walker component, which calls Move once per frame, and
 * checks where the feet end up and which collision flags come back. Frames advances the world by
 * 1/60 s at a time, so 120 frames are 2 s. Spawn has to run before cc, walker or feet() are used,
 * because the pointers are null until then.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"

using namespace eng;
using namespace eng::test;

namespace {

// Moves its controller each frame at `speed` (m/s) plus a steady fall, as a walking mech does.
class Walker : public Component {
 public:
  Vec3 speed{0.0f};
  // A constant speed, not an acceleration. It keeps pressing a standing controller into the
  // ground, which is what makes Move report Below.
  float fall = 4.0f;  // m/s downwards
  uint32_t lastFlags = 0;
  void Update() override {
    // Move takes a displacement, so the speed is scaled by the frame time: a fall of 4 m/s is
    // about 0.067 m in a 1/60 s frame.
    const float dt = time().deltaTime;
    lastFlags = gameObject().GetComponent<CharacterController>()->Move((speed - Vec3(0, fall, 0)) * dt);
  }
};

struct ControllerScene : PhysicsScene {
  CharacterController* cc = nullptr;
  Walker* walker = nullptr;
  GameObject* body = nullptr;

  // A standard controller (radius 0.5, height 2, step 0.3, slope 45) with its feet at `feet`.
  void Spawn(const Vec3& feet) {
    body = &world.CreateObject("Mech");
    // The object's origin is the controller's middle, 1 m above its feet. The extra 0.08 is a gap
    // that keeps it from starting in contact with the surface.
    body->transform().SetPosition(feet + Vec3(0, 1.0f + 0.08f, 0));
    cc = &body->AddComponent<CharacterController>();
    walker = &body->AddComponent<Walker>();
  }
  // Takes off the half height but not the gap, so right after Spawn at y = 0 this returns 0.08.
  // The tolerances of 0.1 on height leave room for that.
  Vec3 feet() const { return body->transform().position() - Vec3(0, 1.0f, 0); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
  }
};

TEST(CharacterController, FallsAndStandsOnTheGround) {
  ControllerScene s;
  s.Ground();
  s.Spawn({0, 3, 0});
  s.Frames(120);
  EXPECT_TRUE(s.cc->isGrounded());
  EXPECT_NEAR(s.feet().y, 0.0f, 0.1f) << "feet on the ground, skin width apart";
  EXPECT_GE(s.feet().y, 0.0f);
  EXPECT_TRUE(s.walker->lastFlags & CollisionFlags::Below);
  EXPECT_NEAR(s.cc->velocity().y, 0.0f, 1e-3f) << "standing: the push into the ground moved nothing";
}

TEST(CharacterController, ClimbsNothingTallerThanItsStep) {
  struct Case {
    float ledge;  // metres
    bool climbs;
  };
  // The heights lie on both sides of the 0.3 step, with 0.29 just below it.
  for (const Case c : {Case{0.2f, true}, Case{0.29f, true}, Case{0.45f, false}, Case{1.0f, false}}) {
    ControllerScene s;
    s.Ground();
    // The ledge reaches from x = 2 to 5, so a walker that climbs it and covers at most 4 m is
    // still on top when its height is checked.
    s.Box("Ledge", {3.5f, c.ledge * 0.5f, 0}, false, {3, c.ledge, 4});  // front face at x = 2
    s.Spawn({0, 0, 0});
    s.walker->speed = {2, 0, 0};
    s.Frames(120);  // 2 s: 4 m if nothing stops it
    if (c.climbs) {
      EXPECT_GT(s.feet().x, 3.0f) << "ledge " << c.ledge;
      EXPECT_NEAR(s.feet().y, c.ledge, 0.1f) << "ledge " << c.ledge << ": standing on top";
      EXPECT_TRUE(s.cc->isGrounded()) << "ledge " << c.ledge;
    } else {
      EXPECT_NEAR(s.feet().x, 2.0f - 0.5f, 0.1f) << "ledge " << c.ledge << ": stopped by its face";
      EXPECT_NEAR(s.feet().y, 0.0f, 0.1f) << "ledge " << c.ledge;
      EXPECT_TRUE(s.walker->lastFlags & CollisionFlags::Sides) << "ledge " << c.ledge;
    }
  }
}

TEST(CharacterController, SlidesAlongAWall) {
  ControllerScene s;
  s.Ground();
  s.Box("Wall", {2.5f, 1, 0}, false, {1, 2, 40});  // face at x = 2
  s.Spawn({0, 0, 0});
  s.walker->speed = {3, 0, 3};
  s.Frames(60);
  // The wall's face at 2 less the radius of 0.5 gives 1.5. Free movement along z would reach 3 m
  // in this second, so more than 2.5 means that little was lost to the wall.
  EXPECT_NEAR(s.feet().x, 1.5f, 0.1f) << "held off by the wall";
  EXPECT_GT(s.feet().z, 2.5f) << "kept going along it";
  EXPECT_TRUE(s.walker->lastFlags & CollisionFlags::Sides);
  EXPECT_TRUE(s.cc->isGrounded());
}

// A ramp rising along +x at `degrees`, its surface through the origin.
void Ramp(PhysicsScene& s, float degrees) {
  GameObject& ramp = s.world.CreateObject("Ramp");
  ramp.transform().SetEulerAngles({0, 0, degrees});
  // Moves the centre half the thickness along the ramp's own down direction, which puts the top
  // surface through the origin. The rotation must be set first, because it is read here.
  ramp.transform().SetPosition(ramp.transform().rotation() * Vec3(0, -0.5f, 0));
  ramp.AddComponent<BoxCollider>().size = {40, 1, 40};
}

TEST(CharacterController, StandsOnAWalkableSlopeAndSlidesOffASteepOne) {
  {
    ControllerScene s;
    Ramp(s, 30.0f);
    s.Spawn({0, 0.3f, 0});
    s.Frames(30);
    // Taken after half a second of settling, so the landing does not count as movement. The fall
    // keeps pushing for the next 120 frames and must not make it creep downhill.
    const Vec3 settled = s.feet();
    s.Frames(120);
    EXPECT_TRUE(s.cc->isGrounded());
    EXPECT_LT(math::Distance(s.feet(), settled), 0.01f) << "stands still on 30 degrees";
  }
  {
    ControllerScene s;
    Ramp(s, 60.0f);
    s.Spawn({0, 0.5f, 0});
    s.Frames(120);
    // 60 degrees is over the limit of 45. The ramp rises along +x, so sliding down shows as
    // negative x, and touching a slope this steep does not count as grounded.
    EXPECT_LT(s.feet().x, -1.0f) << "slid down the 60 degree slope";
    EXPECT_FALSE(s.cc->isGrounded());
  }
}

TEST(CharacterController, WalksUpAWalkableSlope) {
  ControllerScene s;
  Ramp(s, 20.0f);
  // The surface at x = -2 lies at -2 * tan(20), about -0.73, so the walker starts just above the
  // ramp. At 2 m/s it can get as far as x = 2.
  s.Spawn({-2, -2 * std::tan(20 * math::kDeg2Rad), 0});
  s.walker->speed = {2, 0, 0};
  s.Frames(120);
  EXPECT_GT(s.feet().x, 1.0f);
  EXPECT_NEAR(s.feet().y, s.feet().x * std::tan(20 * math::kDeg2Rad), 0.15f) << "on the surface";
  EXPECT_TRUE(s.cc->isGrounded());
}

TEST(CharacterController, IsBlockedByARigidBodyAndEntersTriggers) {
  ControllerScene s;
  s.Ground();
  // The crate is a dynamic body, so the expected stop at x = 2 holds only if walking into it does
  // not shove it along.
  GameObject& crate = s.Box("Crate", {3, 0.5f, 0}, true);
  crate.GetComponent<Rigidbody>()->mass = 1000;
  GameObject& zone = s.Trigger("Zone", {0.9f, 1, 0}, Vec3(0.4f));  // passed on the way
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  s.Spawn({0, 0, 0});
  s.walker->speed = {2, 0, 0};
  s.Frames(120);
  EXPECT_NEAR(s.feet().x, 2.0f, 0.15f) << "stopped at the crate's face (x = 2.5) less its radius";
  EXPECT_EQ(zoneLog.count("Enter:Mech"), 1);
  // Stopped at x = 2, the controller's rear is at 1.5, already past the zone, so an Exit is due as
  // well as the Enter.
  EXPECT_EQ(zoneLog.count("Exit:Mech"), 1);
}

TEST(CharacterController, MovingWhileInactiveDoesNothing) {
  ControllerScene s;
  s.Spawn({0, 0, 0});
  s.cc->SetEnabled(false);
  LogCapture log;
  // Called directly, with no frame run, so the position and the single warning come from this one
  // call.
  EXPECT_EQ(s.cc->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_NEAR(s.feet().x, 0.0f, 1e-6f);
  EXPECT_EQ(log.count(LogLevel::Warning, "inactive controller"), 1);
}

}  // namespace
