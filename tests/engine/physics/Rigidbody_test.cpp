/*
 * Checks how rigid bodies move: falling and resting, forces and torques, spin limits, teleports
 * and kinematic moves. Most tests switch gravity off and run one or a few steps of 0.02 s, so the
 * expected velocity or position can be worked out by hand. They also fix when a change shows:
 * velocities and kinematic moves can be read back at once, while spin limits are checked after a
 * step.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

TEST(Rigidbody, AFallingBoxComesToRestOnTheGround) {
  PhysicsScene s;
  s.Ground();
  GameObject& box = s.Box("Box", {0, 3, 0});
  s.Steps(200);  // 4 s
  const Rigidbody& rb = *box.GetComponent<Rigidbody>();
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f) << "a unit box rests with its centre half a metre up";
  EXPECT_LT(math::Magnitude(rb.velocity()), 0.05f);
  EXPECT_NEAR(box.transform().position().x, 0.0f, 1e-3f);
}

// One step of 0.02 s on a 2 kg body without gravity: the velocity each mode predicts.
TEST(Rigidbody, ForceModesChangeVelocityAsTheFormulasSay) {
  struct Case {
    ForceMode mode;
    float expected;  // m/s along x after one step of F = 10 along x
  };
  const float dt = 0.02f, mass = 2.0f, f = 10.0f;
  // With these numbers the speeds are 0.1, 0.2, 5 and 10 m/s. Only Force and Acceleration scale
  // with the time step, and only Force and Impulse divide by the mass.
  const Case cases[] = {
      {ForceMode::Force, f * dt / mass},
      {ForceMode::Acceleration, f * dt},
      {ForceMode::Impulse, f / mass},
      {ForceMode::VelocityChange, f},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    GameObject& go = s.Sphere("Ball", {0, 5, 0});
    Rigidbody& rb = *go.GetComponent<Rigidbody>();
    rb.mass = mass;
    rb.useGravity = false;
    s.Steps(1);  // settings take effect at a step
    rb.AddForce({f, 0, 0}, c.mode);
    s.Steps(1);
    EXPECT_NEAR(rb.velocity().x, c.expected, 1e-5f) << "mode " << static_cast<int>(c.mode);
    // The new velocity already applies to the step that produced it: the impulse gives 5 m/s and
    // moves the body 5 * 0.02 = 0.1 m.
    EXPECT_NEAR(go.transform().position().x, c.expected * dt, 1e-5f) << "the body moved at that speed for the step";
  }
}

TEST(Rigidbody, RelativeForcesAndTorquesActAlongTheBodysOwnAxes) {
  PhysicsScene s;
  GameObject& go = s.Sphere("Ball", {0, 5, 0});
  go.transform().SetEulerAngles({0, 90, 0});  // forward now points along +x
  Rigidbody& rb = *go.GetComponent<Rigidbody>();
  rb.useGravity = false;
  // Brings the turned pose into the body before the relative calls use its axes.
  s.Steps(1);
  rb.AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
  rb.AddRelativeTorque({0, 0, 2}, ForceMode::VelocityChange);
  // No step has run since the calls, so a velocity change must be readable immediately.
  EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-5f);
  EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-5f);
  EXPECT_NEAR(rb.angularVelocity().x, 2.0f, 1e-5f) << "a spin about its forward, now world x";
}

TEST(Rigidbody, SpinIsClampedToTheMaximumAngularVelocity) {
  PhysicsScene s;
  Rigidbody& rb = *s.Sphere("Ball", {0, 5, 0}).GetComponent<Rigidbody>();
  rb.useGravity = false;
  // Drag would slow the spin as well, and then the result would no longer show the limit alone.
  rb.angularDrag = 0.0f;
  rb.SetAngularVelocity({0, 30, 0});
  s.Steps(1);
  EXPECT_NEAR(rb.angularVelocity().y, 7.0f, 1e-4f);
  rb.maxAngularVelocity = 50.0f;
  // The spin has to be set again, since the first step left only the clamped 7 in the body.
  rb.SetAngularVelocity({0, 30, 0});
  s.Steps(1);
  EXPECT_NEAR(rb.angularVelocity().y, 30.0f, 1e-3f);
}

TEST(Rigidbody, GravityPullsAtTheWorldsRateUnlessSwitchedOff) {
  PhysicsScene s;
  GameObject& falling = s.Sphere("Falling", {0, 5, 0});
  GameObject& floating = s.Sphere("Floating", {5, 5, 0});
  floating.GetComponent<Rigidbody>()->useGravity = false;
  s.Steps(1);
  // One step gives -9.81 * 0.02 = -0.196 m/s.
  EXPECT_NEAR(falling.GetComponent<Rigidbody>()->velocity().y, -9.81f * 0.02f, 1e-5f);
  EXPECT_EQ(floating.GetComponent<Rigidbody>()->velocity().y, 0.0f);
}

TEST(Rigidbody, FollowsItsTransformWhenCodeMovesIt) {
  PhysicsScene s;
  GameObject& go = s.Sphere("Ball", {0, 5, 0});
  Rigidbody& rb = *go.GetComponent<Rigidbody>();
  rb.useGravity = false;
  rb.SetVelocity({1, 0, 0});
  s.Steps(1);
  // Written between steps, so the next step must start from this pose rather than from the body's
  // own. It then adds 1 m/s * 0.02 s, which gives x = 10.02.
  go.transform().SetPosition({10, 2, 3});
  s.Steps(1);
  EXPECT_NEAR(go.transform().position().x, 10.02f, 1e-5f) << "teleported, then moved on at the kept velocity";
  EXPECT_NEAR(go.transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(rb.position().z, 3.0f, 1e-5f);
}

}  // namespace

namespace {

TEST(KinematicMove, TheMoveIsSeenAtOnceAsPoseAndVelocityAndReachesContacts) {
  PhysicsScene s;
  GameObject& hero = s.Box("Hero", {0, 1, 0});
  Rigidbody& body = *hero.GetComponent<Rigidbody>();
  body.isKinematic = true;
  GameObject& ball = s.Sphere("Ball", {3.0f, 1, 0});
  ball.GetComponent<Rigidbody>()->useGravity = false;
  auto& heard = ball.AddComponent<ContactRecorder>();
  s.Steps(2);
  EXPECT_EQ(body.velocity(), Vec3(0.0f));

  const float dt = s.world.time().fixedDeltaTime;
  // A move of 0.1 in one step of 0.02 s amounts to 5 m/s, and both pose and velocity must show it
  // before the step runs.
  body.MovePosition({0.1f, 1, 0});
  EXPECT_NEAR(body.velocity().x, 0.1f / dt, 1e-3f) << "before the step";
  EXPECT_NEAR(body.position().x, 0.1f, 1e-6f);
  // A droid at z = 5 aiming at the hero's new place hits it there.
  const auto aim = s.physics.Raycast({0.1f, 1, 5}, {0, 0, -1});
  ASSERT_TRUE(aim);
  EXPECT_EQ(aim->collider->gameObject().name, "Hero");
  // Aiming where it was a step ago, past its new edge, misses it.
  const auto stale = s.physics.Raycast({-0.45f, 1, 5}, {0, 0, -1}, 10.0f);
  EXPECT_FALSE(stale && stale->collider->gameObject().name == "Hero");
  s.Steps(1);
  EXPECT_NEAR(body.velocity().x, 5.0f, 1e-3f) << "after the step";
  EXPECT_NEAR(hero.transform().position().x, 0.1f, 1e-6f);

  // Onwards at 5 m/s into the ball: the contact carries the hero's speed.
  for (int i = 2; i < 30 && heard.collisions.empty(); ++i) {
    body.MovePosition({0.1f * float(i), 1, 0});
    s.Steps(1);
  }
  ASSERT_FALSE(heard.collisions.empty());
  EXPECT_NEAR(math::Magnitude(heard.collisions.front().relativeVelocity), 5.0f, 0.05f);

  s.Steps(1);  // not moved this step
  // A kinematic body's velocity comes from its latest move, so a step without MovePosition must
  // bring it back to zero.
  EXPECT_EQ(body.velocity(), Vec3(0.0f));
}

TEST(AngularSpeedCap, ClampsSpinsUnlessLifted) {
  PhysicsScene s;
  auto spin = [&](float cap) {
    GameObject& g = s.Sphere("Top", {0, 0, 0});
    Rigidbody& rb = *g.GetComponent<Rigidbody>();
    rb.useGravity = false;
    rb.angularDrag = 0.0f;
    rb.maxAngularVelocity = cap;
    rb.SetAngularVelocity({0, 50, 0});
    // Several steps show that the limit holds, and that without one the spin of 50 is not worn
    // down over time.
    s.Steps(3);
    return rb.angularVelocity().y;
  };
  EXPECT_NEAR(spin(7.0f), 7.0f, 1e-3f) << "the default cap";
  EXPECT_NEAR(spin(Rigidbody::kNoAngularSpeedCap), 50.0f, 1e-3f);
}

}  // namespace
