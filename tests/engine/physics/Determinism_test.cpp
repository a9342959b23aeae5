/*
 * Runs the same pile of boxes and balls twice and demands identical poses down to the last bit.
 * RunPile builds a fresh scene, lets the bodies fall, sets off an explosion part way and returns
 * positions and rotations in creation order. Anything carried over from the first run, or any
 * dependence on memory addresses, could show up as a difference.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// A pile of bodies knocked about for two seconds; returns every pose as raw bits.
std::vector<uint32_t> RunPile() {
  PhysicsScene s;
  s.Ground();
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 40; ++i) {
    // Ten layers of four, staggered in z: body 5 starts at x = 0.9, y = 0.6 + 1.1 = 1.7 and z =
    // 0.6.
    const Vec3 at(static_cast<float>(i % 4) * 0.9f, 0.6f + static_cast<float>(i / 4) * 1.1f,
                  static_cast<float>(i % 3) * 0.3f);
    GameObject& g = (i % 2) ? s.Box("Box" + std::to_string(i), at) : s.Sphere("Ball" + std::to_string(i), at);
    g.transform().SetEulerAngles({static_cast<float>(i * 7), static_cast<float>(i * 13), 0});
    bodies.push_back(g.GetComponent<Rigidbody>());
  }
  s.Steps(20);
  bodies[3]->AddExplosionForce(800.0f, {1, 0, 0}, 6.0f, 1.0f);
  s.Steps(80);
  std::vector<uint32_t> bits;
  for (const Rigidbody* rb : bodies) {
    const Vec3 p = rb->position();
    const Quat q = rb->rotation();
    const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    for (float v : values) {
      uint32_t b;
      // Comparing bits is stricter than comparing floats, which would take 0.0 and -0.0 as equal.
      std::memcpy(&b, &v, sizeof b);
      bits.push_back(b);
    }
  }
  return bits;
}

TEST(Determinism, TheSameSceneAndInputsGiveBitIdenticalPoses) {
  const auto first = RunPile();
  const auto second = RunPile();
  EXPECT_EQ(first, second);
}

}  // namespace
