/*
 * Checks that the batched physics queries, run on several threads, answer exactly as the single
 * queries do. A seeded scene of settled and still-moving shapes is built first, then a seeded list
 * of rays is cast against it. The world is not stepped between the batched and the single calls,
 * so both see the same poses and any difference comes from the query path. Rays are compared bit
 * for bit, and overlaps by count, stored count and order. The last tests cover the thread setting:
 * results must not depend on it, and a warm batch must not allocate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <thread>

#include "AllocationCounter.h"
#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"

using namespace eng;
using namespace eng::test;

namespace {

// A randomised jumble: balls, boxes, capsules and two-part bodies on four layers, some of them
// triggers, knocked about for a while.
struct JumbleScene : PhysicsScene {
  // Pointers into the scene's world, picked from by RandomRays. The ground is not listed, and a
  // tank adds two entries, its turret and its hull.
  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> bodies;

  explicit JumbleScene(unsigned seed) {
    Ground(80.0f);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> across(-15.0f, 15.0f), up(0.5f, 6.0f), size(0.3f, 1.2f);
    for (int i = 0; i < 300; ++i) {
      const Vec3 at(across(random), up(random), across(random));
      GameObject* g = nullptr;
      switch (i % 4) {
        case 0: g = &Sphere("Ball", at, true, size(random) * 0.5f); break;
        // Boxes with i = 1, 9, 17 and so on get no body and stay static, while i = 5, 13 and so on
        // fall.
        case 1: g = &Box("Box", at, i % 8 != 1, Vec3(size(random))); break;
        case 2: {
          g = &world.CreateObject("Pill");
          g->transform().SetPosition(at);
          g->AddComponent<CapsuleCollider>().radius = size(random) * 0.4f;
          g->AddComponent<Rigidbody>();
          break;
        }
        default: {
          g = &Box("Tank", at);
          GameObject& turret = world.CreateObject("Turret", &g->transform());
          turret.transform().SetLocalPosition({0, 0.8f, 0});
          turret.AddComponent<SphereCollider>().radius = 0.4f;
          colliders.push_back(turret.GetComponent<Collider>());
        }
      }
      // Layers 8 to 11, one for each kind of shape. Only the root object is moved, so a turret
      // keeps the layer it was created with.
      g->layer = 8 + i % 4;
      // 13 shares no factor with 4, so the triggers fall on all four kinds. On a tank only the
      // hull turns into a trigger and the turret stays solid.
      if (i % 13 == 0) g->GetComponent<Collider>()->isTrigger = true;
      colliders.push_back(g->GetComponent<Collider>());
      if (Rigidbody* rb = g->GetComponent<Rigidbody>()) bodies.push_back(rb);
    }
    // 0.8 s of simulation, so the queries meet tilted and touching bodies rather than the neat
    // starting poses.
    Steps(40);
  }
};

// Mixes the query options by taking i modulo 3, 4 and 5, so the combinations repeat only after 60
// rays. The scene must list at least one collider, or the range of the index picker would be
// invalid.
std::vector<RayQuery> RandomRays(const JumbleScene& s, unsigned seed, int count) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> across(-20.0f, 20.0f), up(0.0f, 8.0f), unit(-1.0f, 1.0f);
  std::uniform_int_distribution<size_t> pick(0, s.colliders.size() - 1);
  std::vector<RayQuery> rays;
  for (int i = 0; i < count; ++i) {
    RayQuery q;
    q.origin = {across(random), up(random), across(random)};
    q.direction = {unit(random), unit(random) * 0.5f, unit(random)};
    q.maxDistance = i % 5 == 0 ? 12.0f : math::kInfinity;
    // One of the layers 8 to 11 plus layer 0. For i = 1 the mask is bit 9 and bit 0.
    q.layerMask = i % 3 == 0 ? kAllLayers : (1u << (8 + i % 4)) | 1u;
    q.triggers = static_cast<QueryTriggerInteraction>(i % 3);
    if (i % 4 == 0) {
      // From inside a collider that the ray ignores, as a droid's sight does.
      const Collider& caster = *s.colliders[pick(random)];
      q.origin = caster.transform().position();
      q.ignore = caster;
    } else if (i % 4 == 1 && !s.bodies.empty()) {
      // The picker ranges over colliders, which outnumber the bodies, so the modulo brings the
      // index back into range.
      q.ignore = *s.bodies[pick(random) % s.bodies.size()];
    }
    rays.push_back(q);
  }
  return rays;
}

// Compares the floats by their bits, so even a rounding difference in the last place or 0 against
// -0 counts as different. Copying them into arrays first keeps struct padding out of the
// comparison.
bool SameBits(const std::optional<RaycastHit>& a, const std::optional<RaycastHit>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  const float fa[] = {a->point.x, a->point.y, a->point.z, a->normal.x, a->normal.y, a->normal.z, a->distance};
  const float fb[] = {b->point.x, b->point.y, b->point.z, b->normal.x, b->normal.y, b->normal.z, b->distance};
  return std::memcmp(fa, fb, sizeof fa) == 0 && a->collider == b->collider && a->rigidbody == b->rigidbody &&
         a->transform == b->transform;
}

class QueryBatch : public ::testing::TestWithParam<int> {};

TEST_P(QueryBatch, AnswersEveryRayAndSphereAsTheSingleQueryDoes) {
  // The multiplier gives the scene another random sequence than the rays, which use the bare
  // parameter as their seed.
  JumbleScene s(GetParam() * 7919u);
  s.physics.SetQueryThreads(4);  // real workers even on a machine of two cores
  const std::vector<RayQuery> rays = RandomRays(s, GetParam(), 3000);
  std::vector<std::optional<RaycastHit>> batched(rays.size());
  s.physics.RaycastBatch(rays, batched);
  int hits = 0, differ = 0;
  for (size_t i = 0; i < rays.size(); ++i) {
    const auto single = s.physics.Raycast(rays[i]);
    hits += single.has_value();
    differ += !SameBits(single, batched[i]);
  }
  EXPECT_EQ(differ, 0);
  // Without this, two query paths that both found nothing would agree and pass.
  EXPECT_GT(hits, 1000) << "the rays meet things";

  std::vector<SphereQuery> spheres;
  for (const RayQuery& r : rays) {
    // The size is read before the push, so the radii cycle through 0.5, 1.5, 2.5 and 3.5.
    spheres.push_back({r.origin, 0.5f + float(spheres.size() % 4), r.layerMask, r.triggers, r.ignore});
  }
  constexpr size_t kSlice = 8;
  // Sphere i owns the eight slots from i * kSlice on.
  std::vector<Collider*> found(spheres.size() * kSlice);
  std::vector<OverlapCount> counts(spheres.size());
  s.physics.OverlapSphereBatch(spheres, found, counts);
  int overlapsDiffer = 0, touching = 0;
  std::array<Collider*, kSlice> alone;
  for (size_t i = 0; i < spheres.size(); ++i) {
    const int n = s.physics.OverlapSphere(spheres[i], alone);
    touching += n;
    // The count may exceed the storage: with 11 colliders touching, found is 11 but only 8 are
    // stored and compared.
    const int stored = std::min<int>(n, kSlice);
    overlapsDiffer += counts[i].found != n || counts[i].stored != stored ||
                      !std::equal(alone.begin(), alone.begin() + stored, found.begin() + i * kSlice);
  }
  EXPECT_EQ(overlapsDiffer, 0);
  EXPECT_GT(touching, 1000);
}

INSTANTIATE_TEST_SUITE_P(Scenes, QueryBatch, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST(QueryBatchThreads, OneThreadOrManyGiveTheSameResultsAndAllocateNothingOnceWarm) {
  JumbleScene s(5);
  const std::vector<RayQuery> rays = RandomRays(s, 5, 1000);
  std::vector<std::optional<RaycastHit>> one(rays.size()), many(rays.size());
  s.physics.SetQueryThreads(1);
  s.physics.RaycastBatch(rays, one);
  s.physics.SetQueryThreads(3);
  s.physics.RaycastBatch(rays, many);  // warm-up: the workers start
  // Runs the same batch again, so the threads and buffers it needs already exist.
  EXPECT_EQ(AllocationsDuring([&] { s.physics.RaycastBatch(rays, many); }), 0u);
  for (size_t i = 0; i < rays.size(); ++i) EXPECT_TRUE(SameBits(one[i], many[i])) << "ray " << i;
}

TEST(QueryBatchThreads, AreSizedToTheMachine) {
  PhysicsScene s;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // The standard lets hardware_concurrency return 0 when the count is unknown, and the lower bound
  // turns that into 1.
  EXPECT_EQ(s.physics.queryThreads(), std::clamp(cores, 1, 16));
  s.physics.SetQueryThreads(0);
  EXPECT_EQ(s.physics.queryThreads(), 1) << "at least the calling thread";
}

}  // namespace
