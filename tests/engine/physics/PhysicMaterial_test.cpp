/*
 * Checks how the friction and bounciness of two touching surfaces combine, first as plain
 * arithmetic and then through the motion it causes. ReboundHeight and SlideDistance run a small
 * scene and reduce it to one number, and the tests compare these for different materials.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicMaterial.h"

using namespace eng;
using namespace eng::test;

namespace {

using Mode = PhysicMaterialCombine;

TEST(PhysicMaterial, TwoSurfacesCombineByTheLaterOfTheirModes) {
  struct Case {
    float a;
    Mode modeA;
    float b;
    Mode modeB;
    float combined;
  };
  // Where the modes differ, one of them decides alone: Minimum and Multiply win over Average, and
  // Maximum wins over Multiply. For 0.2 Average with 0.6 Multiply the result is the product, 0.12.
  const Case cases[] = {
      {0.5f, Mode::Multiply, 0.5f, Mode::Multiply, 0.25f},  // the defaults: as before materials
      {0.2f, Mode::Average, 0.6f, Mode::Average, 0.4f},
      {0.2f, Mode::Minimum, 0.6f, Mode::Average, 0.2f},
      {0.2f, Mode::Average, 0.6f, Mode::Multiply, 0.12f},
      {0.2f, Mode::Maximum, 0.6f, Mode::Multiply, 0.6f},
      {0.9f, Mode::Minimum, 0.3f, Mode::Minimum, 0.3f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.a, c.modeA, c.b, c.modeB), c.combined);
    EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.b, c.modeB, c.a, c.modeA), c.combined) << "either way round";
  }
}

// A ball dropped from 2 m; the highest it gets after its first bounce.
float ReboundHeight(const PhysicMaterial& ball, const PhysicMaterial& ground) {
  PhysicsScene s;
  s.Ground().GetComponent<Collider>()->material = ground;
  GameObject& g = s.Sphere("Ball", {0, 2.5f, 0});
  g.GetComponent<Collider>()->material = ball;
  const Rigidbody& rb = *g.GetComponent<Rigidbody>();
  bool bounced = false;
  float peak = 0.0f;
  for (int i = 0; i < 150; ++i) {
    s.Steps(1);
    // The peak counts only after a clear upward speed. Otherwise the drop height itself would be
    // taken as the rebound, and the small jitter of a resting ball as a bounce.
    if (rb.velocity().y > 0.5f) bounced = true;
    if (bounced) peak = std::max(peak, rb.position().y - 0.5f);
  }
  return peak;
}

TEST(PhysicMaterial, BouncinessMakesABallRebound) {
  EXPECT_LT(ReboundHeight({}, {}), 0.05f) << "the defaults do not bounce";
  PhysicMaterial rubber;
  rubber.bounciness = 0.8f;
  rubber.bounceCombine = Mode::Maximum;
  // The ground keeps its default Multiply, but Maximum wins, so the pair bounces with 0.8 and
  // should reach about 0.64 * 2 = 1.28 m.
  const float rebound = ReboundHeight(rubber, {});
  EXPECT_GT(rebound, 0.8f) << "about 0.8^2 of the 2 m drop";
  EXPECT_LT(rebound, 1.6f);
  PhysicMaterial plain = rubber;
  plain.bounceCombine = Mode::Multiply;
  EXPECT_LT(ReboundHeight(plain, {}), 0.05f) << "0.8 times the ground's 0 is no bounce";
}

// A box pushed along the ground at 4 m/s; how far it slides.
float SlideDistance(const PhysicMaterial& box) {
  PhysicsScene s;
  s.Ground();
  GameObject& g = s.Box("Crate", {0, 0.5f, 0});
  g.GetComponent<Collider>()->material = box;
  Rigidbody& rb = *g.GetComponent<Rigidbody>();
  // Without rotation the box cannot tip or tumble, so the distance depends on friction alone.
  rb.constraints = RigidbodyConstraints::FreezeRotation;
  // Lets the box come to rest on the ground before it is given its speed.
  s.Steps(5);
  rb.SetVelocity({4, 0, 0});
  s.Steps(150);
  return rb.position().x;
}

TEST(PhysicMaterial, FrictionSlowsASlidingBox) {
  const float normal = SlideDistance({});
  // mu = 0.25: v^2 / (2 mu g) = 16 / 4.9, about 3.3 m.
  EXPECT_NEAR(normal, 3.3f, 0.6f);
  PhysicMaterial ice;
  ice.friction = 0.0f;
  ice.frictionCombine = Mode::Minimum;
  EXPECT_GT(SlideDistance(ice), 11.0f) << "no friction: 4 m/s for 3 s";
  PhysicMaterial rough;
  rough.friction = 1.0f;
  // Maximum takes 1.0 over the ground's default 0.5, so the slide is about 16 / 19.6 = 0.8 m, well
  // under half the normal distance.
  rough.frictionCombine = Mode::Maximum;
  EXPECT_LT(SlideDistance(rough), normal * 0.5f);
}

}  // namespace
