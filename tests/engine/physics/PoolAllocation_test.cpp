#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "PhysicsFixture.h"

using namespace eng;
using namespace eng::test;

namespace {

// A pool of shots as a long fight uses it: every step the oldest few are switched off and the
// same objects are switched on again at the muzzle, while the others fly into a wall and a pile
// of balls rests on the ground (so that the world has pairs, contacts and sleeping bodies).
struct Range : PhysicsScene {
  static constexpr int kShots = 24;
  static constexpr int kRelaunchedPerStep = 3;
  std::vector<GameObject*> shots;
  size_t next = 0;

  Range() {
    Ground();
    Box("Wall", {0, 2, 12}, false, {20, 4, 1});
    for (int i = 0; i < 12; ++i) Sphere("Ball" + std::to_string(i), {float(i % 4) - 2.0f, 0.5f + float(i / 4), -4});
    for (int i = 0; i < kShots; ++i) {
      GameObject& shot = Sphere("Shot" + std::to_string(i), {0, 1, 0}, true, 0.1f);
      shot.GetComponent<Rigidbody>()->useGravity = false;
      shot.SetActive(false);
      shots.push_back(&shot);
    }
  }

  void Relaunch() {
    for (int i = 0; i < kRelaunchedPerStep; ++i) {
      GameObject& shot = *shots[next];
      next = (next + 1) % shots.size();
      shot.SetActive(false);
      shot.transform().SetPosition({float(next % 5) - 2.0f, 1.0f + float(next % 3), 0});
      shot.SetActive(true);
      shot.GetComponent<Rigidbody>()->SetVelocity({0, 0, 30});
    }
  }
  void Fight(int steps) {
    for (int i = 0; i < steps; ++i) {
      Relaunch();
      Steps(1);
    }
  }
};

TEST(PoolAllocation, SwitchingPooledBodiesOffAndOnAllocatesNothingOnceWarm) {
  Range range;
  range.Fight(100);
  range.Fight(100);  // every shot has flown, hit the wall and come back a few times
  const uint64_t bulletBefore = BulletAllocations();
  const uint64_t all = AllocationsDuring([&] { range.Fight(100); });
  const uint64_t bullet = BulletAllocations() - bulletBefore;
  EXPECT_EQ(all - bullet, 0u) << "the physics world's own lists, states, bodies and shapes are reused";
  // What is left is Bullet's broadphase making a proxy and a tree node for each object that joins
  // (about two a relaunch; its tree orders nodes by address, so they are not pooled behind its
  // back). A body that leaves with its object must not join again on the way out, which made it
  // four.
  const uint64_t relaunches = 100u * Range::kRelaunchedPerStep;
  EXPECT_LE(bullet, relaunches * 5 / 2);
  int flying = 0;
  for (const GameObject* shot : range.shots) flying += shot->transform().position().z > 1.0f;
  EXPECT_GT(flying, Range::kShots / 2) << "relaunched shots fly";
}

TEST(PoolAllocation, AParkedColliderComesBackAsItWas) {
  PhysicsScene s;
  s.Ground();
  GameObject& ball = s.Sphere("Ball", {0, 3, 0});
  s.Steps(10);
  ball.SetActive(false);
  ball.GetComponent<SphereCollider>()->radius = 1.0f;  // changed while away: built anew
  ball.transform().SetPosition({0, 3, 0});
  ball.SetActive(true);
  s.Steps(150);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f) << "rests on its new radius";
  ball.SetActive(false);
  ball.GetComponent<Rigidbody>()->SetEnabled(false);
  ball.transform().SetPosition({0, 0.5f, 0});
  ball.SetActive(true);  // comes back without its body: a static collider
  EXPECT_EQ(ball.GetComponent<Collider>()->attachedRigidbody(), nullptr);
  GameObject& crate = s.Box("Crate", {0, 2.5f, 0});
  s.Steps(150);
  EXPECT_NEAR(crate.transform().position().y, 2.0f, 0.03f) << "rests on the parked ball";
}

}  // namespace
