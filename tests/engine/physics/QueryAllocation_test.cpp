#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "AllocationCounter.h"
#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"

using namespace eng;
using namespace eng::test;

namespace {

// Every kind of shape a query meets: balls, boxes, a capsule, a body of two parts, a trigger, a
// terrain mesh, and a crowd of moving balls.
struct MixedScene : PhysicsScene {
  MixedScene() {
    GameObject& terrain = world.CreateObject("Terrain");
    terrain.AddComponent<MeshCollider>().mesh = Mesh::Plane(60.0f, 60.0f);
    for (int i = 0; i < 100; ++i) Sphere("Ball" + std::to_string(i), {float(i % 10) - 5, 1.0f + float(i / 10), 3});
    Box("Crate", {4, 0.5f, -2}, false);
    GameObject& pill = world.CreateObject("Pill");
    pill.transform().SetPosition({-4, 1, -2});
    pill.AddComponent<CapsuleCollider>();
    GameObject& tank = Box("Tank", {0, 1, -6});
    GameObject& turret = world.CreateObject("Turret", &tank.transform());
    turret.transform().SetLocalPosition({0, 1, 0});
    turret.AddComponent<SphereCollider>();
    Trigger("Zone", {0, 1, 6}, Vec3(3.0f));
    Steps(5);
  }
};

TEST(QueryAllocation, QueriesAllocateNothingOnceWarm) {
  MixedScene s;
  std::array<RaycastHit, 8> hits;
  std::array<Collider*, 16> colliders;
  int seen = 0;
  auto queries = [&] {
    for (int i = 0; i < 20; ++i) {
      const Vec3 from(float(i) - 10.0f, 8.0f, float(i % 7) - 6.0f);
      const Vec3 down(0.1f * float(i % 3), -1.0f, 0.2f);
      seen += s.physics.Raycast(from, down).has_value();
      seen += s.physics.Raycast(RayQuery{.origin = from, .direction = down, .ignore = *s.physics.Raycast(from, down)->collider})
                  .has_value();
      seen += s.physics.RaycastAll(RayQuery{.origin = {-10, 1.5f, 3}, .direction = {1, 0, 0}}, hits);
      seen += s.physics.OverlapSphere(SphereQuery{.center = from + down * 7.0f, .radius = 2.0f}, colliders);
      seen += s.physics.CheckSphere({0, 1, -6}, 0.5f);
      seen += s.physics.SphereCast(RayQuery{.origin = from, .direction = down}, 0.3f).has_value();
    }
  };
  queries();  // warm-up: the scratch lists reach their size
  EXPECT_EQ(AllocationsDuring(queries), 0u);
  EXPECT_GT(seen, 100) << "the queries found things";
  EXPECT_GT(AllocationsDuring([&] { s.physics.RaycastAll({-10, 1.5f, 3}, {1, 0, 0}); }), 0u)
      << "the counter sees the vector the convenience form returns";
}

}  // namespace

namespace {

TEST(QueryAllocation, AControllerWalkingIntoAWallAllocatesNothingOnceWarm) {
  MixedScene s;
  GameObject& mech = s.world.CreateObject("Mech");
  mech.transform().SetPosition({2, 1.2f, -2});
  auto& cc = mech.AddComponent<CharacterController>();
  auto walk = [&] {
    for (int i = 0; i < 30; ++i) cc.Move(Vec3(0.05f, -0.1f, 0.0f));  // into the crate, pressed to the ground
  };
  walk();
  EXPECT_EQ(AllocationsDuring(walk), 0u);
  EXPECT_LT(mech.transform().position().x, 3.0f) << "the crate stopped it";
  EXPECT_TRUE(cc.isGrounded());
}

}  // namespace

namespace {

// Hears every contact of its object each step.
class Listener : public Component {
 public:
  int heard = 0;
  void OnCollisionStay(const Collision& c) override { heard += static_cast<int>(c.contacts.size()); }
  void OnTriggerStay(Collider&) override { ++heard; }
};

TEST(StepAllocation, SteadyContactsWithListenersAllocateNothing) {
  PhysicsScene s;
  s.Ground();
  std::vector<Listener*> listeners;
  for (int i = 0; i < 30; ++i) {
    const Vec3 at(float(i % 6) * 2.0f, 0.5f, float(i / 6) * 2.0f);  // side by side, on the ground
    GameObject& g = (i % 2) ? s.Box("Box", at) : s.Sphere("Ball", at);
    listeners.push_back(&g.AddComponent<Listener>());
  }
  s.Trigger("Zone", {4, 1, 4}, Vec3(5.0f));
  // Landed and gone to sleep (Bullet moves sleeping bodies to its static tree, which takes
  // nodes once): every list, ours and Bullet's, has reached its size.
  s.Steps(150);
  std::vector<int> before;
  for (const Listener* l : listeners) before.push_back(l->heard);
  const uint64_t allocations = AllocationsDuring([&] { s.Steps(50); });
  EXPECT_EQ(allocations, 0u);
  for (size_t i = 0; i < listeners.size(); ++i) EXPECT_GT(listeners[i]->heard, before[i]) << "still hearing";
}

}  // namespace
