// Random structural changes between steps and inside contact callbacks: whatever the order,
// the physics world stays consistent (no stale colliders, contacts or bodies).

#include <gtest/gtest.h>

#include <random>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "CaseName.h"

using namespace eng;
using namespace eng::test;

namespace {

// Does something drastic to what it touches now and then.
class Meddler : public Component {
 public:
  // Shared with the test loop, so each draw made in a callback shifts the loop's later choices.
  // Act dereferences it unchecked, so it has to be set before the first contact.
  std::mt19937* random = nullptr;
  void OnCollisionEnter(const Collision& c) override { Act(*c.collider); }
  void OnTriggerEnter(Collider& other) override { Act(other); }
  void OnTriggerExit(Collider& other) override { Act(other); }

 private:
  // Two draws in six do nothing; the other four change the touched object while its contact is
  // still being reported, which is the hard moment for the physics world.
  void Act(Collider& other) {
    switch ((*random)() % 6) {
      case 0: other.SetEnabled(!other.enabled()); break;
      case 1: world().Destroy(other.gameObject()); break;
      case 2: other.gameObject().SetActive(false); break;
      case 3: other.isTrigger = !other.isTrigger; break;
      default: break;
    }
  }
};

// The parameter is the seed of the random generator.
class StructureStress : public ::testing::TestWithParam<unsigned> {};

// Each round drops dead references, draws one of 14 actions and a target, and applies the action
// at once. At the end the colliders found by walking the scenes are compared with the physics
// world's own count.
TEST_P(StructureStress, RandomChangesKeepTheWorldConsistent) {
  LogCapture quiet;  // ignoring pairs of switched-off colliders warns, as it should
  // Before the scene, so that it outlives the world: tearing the world down still ends trigger
  // contacts, and the meddlers draw from it then.
  std::mt19937 random(GetParam());
  PhysicsScene s;
  s.Ground();
  std::vector<Ref<GameObject>> objects;
  // Null when no object is left, and then nothing is drawn from the generator.
  auto pick = [&]() -> GameObject* {
    if (objects.empty()) return nullptr;
    return objects[random() % objects.size()].get();
  };
  std::uniform_real_distribution<float> spread(-3.0f, 3.0f);
  for (int round = 0; round < 400; ++round) {
    // Objects die by case 3 or by a meddler, which empties their references; without this sweep
    // pick could hand out null while the list is not empty.
    std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
    // Only 13 reaches the default branch and steps the world, so on average about 13 other actions
    // pile up between steps.
    const int action = static_cast<int>(random() % 14);
    GameObject* g = pick();
    switch (action) {
      case 0:
      case 1: {
        GameObject& made = s.world.CreateObject("Thing" + std::to_string(round));
        // The height is 4 plus or minus 0.9, so things start between 3.1 and 4.9 and those with a
        // body fall onto the ground.
        made.transform().SetPosition({spread(random), 1 + spread(random) * 0.3f + 3, spread(random)});
        switch (random() % 4) {
          case 0: made.AddComponent<SphereCollider>().radius = 0.3f; break;
          case 1: made.AddComponent<BoxCollider>().size = Vec3(0.6f); break;
          case 2: made.AddComponent<CapsuleCollider>().height = 1.0f; break;
          default: made.AddComponent<CharacterController>(); break;
        }
        if (random() % 2) made.AddComponent<Rigidbody>();
        if (random() % 3 == 0) made.AddComponent<Meddler>().random = &random;
        objects.emplace_back(&made);
        break;
      }
      case 2:
        if (g) g->AddComponent<BoxCollider>().isTrigger = random() % 2;
        break;
      case 3:
        if (g) s.world.Destroy(*g);
        break;
      case 4:
        if (g) g->SetActive(!g->activeSelf());
        break;
      case 5:
        // The two picks draw separately, so the new parent can be g itself or one of its
        // descendants. One time in three g is detached instead.
        if (g && pick()) g->transform().SetParent(random() % 3 ? &pick()->transform() : nullptr);
        break;
      case 6:
        if (g) {
          if (auto* rb = g->GetComponent<Rigidbody>())
            rb->SetEnabled(!rb->enabled());
          else
            g->AddComponent<Rigidbody>();
        }
        break;
      case 7:
        if (g) {
          if (auto* c = g->GetComponent<Collider>()) c->SetEnabled(!c->enabled());
        }
        break;
      case 8:
        if (g) {
          if (auto* rb = g->GetComponent<Rigidbody>()) {
            rb->isKinematic = !rb->isKinematic;
            rb->AddExplosionForce(50, {0, 0, 0}, 10, 1);
          }
        }
        break;
      case 9:
        if (g && pick()) {
          // Both picks may give the same collider or one that is switched off.
          Collider* a = g->GetComponent<Collider>();
          Collider* b = pick()->GetComponent<Collider>();
          if (a && b) s.physics.IgnoreCollision(*a, *b, random() % 2);
        }
        break;
      case 10:
        // Gives layer 0, 4 or 8.
        if (g) g->layer = static_cast<int>(random() % 3) * 4;
        break;
      case 11:
        // The results are dropped; the queries are here to run against a structure that has
        // changed since the last step.
        s.physics.OverlapSphere({spread(random), 1, spread(random)}, 2.0f);
        s.physics.RaycastAll({spread(random), 5, spread(random)}, {0, -1, 0});
        break;
      case 12:
        if (g) {
          if (auto* cc = g->GetComponent<CharacterController>()) cc->Move({spread(random) * 0.1f, -0.2f, 0});
        }
        break;
      default: s.Steps(1 + static_cast<int>(random() % 3)); break;
    }
  }
  s.Steps(5);
  int registered = 0;
  for (const Scene* scene : s.world.loadedScenes()) {
    for (const auto& object : scene->objects()) {
      // Adds one per collider that says it is registered. A stale entry in the physics world would
      // make its count the larger one.
      for (Collider* c : object->GetComponents<Collider>()) registered += c->inPhysicsWorld();
    }
  }
  EXPECT_EQ(registered, s.physics.colliderCount()) << "every registered collider is a live one";
}

INSTANTIATE_TEST_SUITE_P(Seeds, StructureStress, ::testing::Values(1234u, 99u, 7u),
                         test_names::NamedBy([](unsigned seed) { return "seed_" + std::to_string(seed); }));

}  // namespace
