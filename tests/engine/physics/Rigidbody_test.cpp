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
    EXPECT_NEAR(go.transform().position().x, c.expected * dt, 1e-5f) << "the body moved at that speed for the step";
  }
}

TEST(Rigidbody, RelativeForcesAndTorquesActAlongTheBodysOwnAxes) {
  PhysicsScene s;
  GameObject& go = s.Sphere("Ball", {0, 5, 0});
  go.transform().SetEulerAngles({0, 90, 0});  // forward now points along +x
  Rigidbody& rb = *go.GetComponent<Rigidbody>();
  rb.useGravity = false;
  s.Steps(1);
  rb.AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
  rb.AddRelativeTorque({0, 0, 2}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-5f);
  EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-5f);
  EXPECT_NEAR(rb.angularVelocity().x, 2.0f, 1e-5f) << "a spin about its forward, now world x";
}

TEST(Rigidbody, SpinIsClampedToTheMaximumAngularVelocity) {
  PhysicsScene s;
  Rigidbody& rb = *s.Sphere("Ball", {0, 5, 0}).GetComponent<Rigidbody>();
  rb.useGravity = false;
  rb.angularDrag = 0.0f;
  rb.SetAngularVelocity({0, 30, 0});
  s.Steps(1);
  EXPECT_NEAR(rb.angularVelocity().y, 7.0f, 1e-4f);
  rb.maxAngularVelocity = 50.0f;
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
  go.transform().SetPosition({10, 2, 3});
  s.Steps(1);
  EXPECT_NEAR(go.transform().position().x, 10.02f, 1e-5f) << "teleported, then moved on at the kept velocity";
  EXPECT_NEAR(go.transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(rb.position().z, 3.0f, 1e-5f);
}

}  // namespace
