/*
 * Checks the size and direction of AddExplosionForce on balls that float without gravity, so the
 * velocity read after one step comes from the blast alone. The falloff is linear and measured to
 * the nearest point of the ball, not to its centre.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

Rigidbody& FloatingBall(PhysicsScene& s, const std::string& name, const Vec3& at) {
  Rigidbody& rb = *s.Sphere(name, at).GetComponent<Rigidbody>();
  rb.useGravity = false;
  return rb;
}

TEST(ExplosionForce, PushesABodyAwayAndUpward) {
  PhysicsScene s;
  Rigidbody& ball = FloatingBall(s, "Ball", {3, 0, 0});  // level with the blast
  s.Steps(1);
  // The upward modifier of 3 lowers the origin used for the direction to (0, -3, 0), which gives
  // equal x and y. The distance for the falloff is still taken from the real centre.
  ball.AddExplosionForce(100.0f, {0, 0, 0}, 10.0f, 3.0f, ForceMode::Impulse);
  s.Steps(1);
  const Vec3 v = ball.velocity();
  EXPECT_GT(v.x, 0.0f) << "away from the centre";
  EXPECT_GT(v.y, 0.0f) << "lifted by the upward modifier";
  EXPECT_NEAR(v.y / v.x, 1.0f, 1e-4f) << "direction from (0,-3,0) to (3,0,0)";
  // Falloff to the nearest point of the ball (2.5 m away): 1 - 2.5 / 10 of 100, on 1 kg.
  EXPECT_NEAR(math::Magnitude(v), 75.0f, 1e-3f);
}

TEST(ExplosionForce, FallsOffWithDistanceAndStopsAtTheRadius) {
  PhysicsScene s;
  Rigidbody& near = FloatingBall(s, "Near", {2, 0, 0});
  Rigidbody& far = FloatingBall(s, "Far", {-6, 0, 0});
  Rigidbody& out = FloatingBall(s, "Out", {0, 0, 12});
  s.Steps(1);
  for (Rigidbody* rb : {&near, &far, &out})
    rb->AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::VelocityChange);
  s.Steps(1);
  // The balls have a radius of 0.5, so the near one is 1.5 away and gets 8.5 and the far one 5.5
  // away and gets -4.5. The third is 11.5 away, beyond the radius of 10, and must stay exactly
  // still.
  EXPECT_NEAR(near.velocity().x, 10.0f * (1 - 1.5f / 10), 1e-4f);
  EXPECT_NEAR(far.velocity().x, -10.0f * (1 - 5.5f / 10), 1e-4f);
  EXPECT_EQ(out.velocity(), Vec3(0.0f));
}

TEST(ExplosionForce, TheDefaultModeIsAContinuousForce) {
  PhysicsScene s;
  Rigidbody& ball = FloatingBall(s, "Ball", {0, 0, 1.5f});
  ball.mass = 4.0f;
  s.Steps(1);
  ball.AddExplosionForce(1000.0f, {0, 0, 0}, 0.0f);  // radius 0: full force at any distance
  s.Steps(1);
  // A continuous force acts for one step and is divided by the mass: 1000 * 0.02 / 4 = 5 m/s.
  EXPECT_NEAR(ball.velocity().z, 1000.0f * 0.02f / 4.0f, 1e-3f);
}

}  // namespace
