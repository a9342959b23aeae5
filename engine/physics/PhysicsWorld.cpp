/*
 * Turns the public physics interface into calls on the BulletScene it owns. A query settles the
 * scene, builds a filter from its layer mask, trigger choice and ignored object, then runs with a
 * scratch buffer. The vector-returning forms are built on the span forms. Batches settle once on
 * the calling thread, then give index ranges to worker functions that see the scene as const and
 * write to separate places in the caller's arrays.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/services/Log.h"

namespace eng {

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<physics::BulletScene>(world)) {}

// Defined here, where BulletScene is complete; the header only forward-declares it, which is not
// enough for unique_ptr to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// The step length is read from the world each time, so a changed fixedDeltaTime applies from the
// next step.
void PhysicsWorld::FixedStep(World& world) { scene_->Step(world.time().fixedDeltaTime); }

Vec3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::SetGravity(const Vec3& g) { scene_->SetGravity(g); }

namespace {
// An explicit choice on the query beats the world's setting: with queriesHitTriggers false,
// UseGlobal gives false but Collide still gives true. Any value other than these two leaves
// triggers out.
bool HitsTriggers(QueryTriggerInteraction q, bool global) {
  return q == QueryTriggerInteraction::UseGlobal ? global : q == QueryTriggerInteraction::Collide;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const RayQuery& ray) {
  // Settling comes before the filter is built, so that the filter and the cast both work on the
  // settled scene.
  scene_->Settle();
  const auto filter = scene_->FilterFor(ray.layerMask, HitsTriggers(ray.triggers, queriesHitTriggers), ray.ignore);
  return scene_->Raycast(ray.origin, ray.direction, ray.maxDistance, filter, scene_->scratch());
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggerInteraction triggers,
                                                QueryIgnore ignore) {
  return Raycast(RayQuery{origin, direction, maxDistance, layerMask, triggers, ignore});
}

int PhysicsWorld::RaycastAll(const RayQuery& ray, std::span<RaycastHit> hits) {
  scene_->Settle();
  const auto filter = scene_->FilterFor(ray.layerMask, HitsTriggers(ray.triggers, queriesHitTriggers), ray.ignore);
  return scene_->RaycastAll(ray.origin, ray.direction, ray.maxDistance, filter, hits, scene_->scratch());
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
  const RayQuery ray{origin, direction, maxDistance, layerMask, triggers, {}};
  // A full buffer may have cut hits off, so the cast is repeated with twice the room until a slot
  // stays free. With 20 hits the first pass fills 16, the second stores 20 of 32, and the vector
  // is trimmed to 20. Exactly 16 hits also cost a second cast.
  std::vector<RaycastHit> hits(16);
  size_t stored;
  while ((stored = static_cast<size_t>(RaycastAll(ray, hits))) == hits.size()) hits.resize(hits.size() * 2);
  hits.resize(stored);
  return hits;
}

int PhysicsWorld::OverlapSphere(const SphereQuery& sphere, std::span<Collider*> colliders) {
  scene_->Settle();
  const auto filter =
      scene_->FilterFor(sphere.layerMask, HitsTriggers(sphere.triggers, queriesHitTriggers), sphere.ignore);
  return scene_->OverlapSphere(sphere.center, sphere.radius, filter, colliders, scene_->scratch());
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  const SphereQuery sphere{center, radius, layerMask, triggers, {}};
  // Two passes: the first has no room to store anything but still returns the full count, the
  // second fills a vector of that size. RaycastAll cannot be sized this way because it returns
  // only what it stored. The max keeps a negative count from becoming a huge size_t.
  std::vector<Collider*> out(static_cast<size_t>(std::max(0, OverlapSphere(sphere, {}))));
  OverlapSphere(sphere, out);
  return out;
}

bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers) {
  // The empty span means nothing is stored; the count alone answers the question.
  return OverlapSphere(SphereQuery{center, radius, layerMask, triggers, {}}, {}) > 0;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const RayQuery& ray, float radius) {
  scene_->Settle();
  // The mask comes from a RayQuery, whose default omits the Ignore Raycast layer, while a
  // SphereQuery defaults to all layers. A sweep and an overlap at the same spot can therefore
  // differ by default.
  const auto filter = scene_->FilterFor(ray.layerMask, HitsTriggers(ray.triggers, queriesHitTriggers), ray.ignore);
  return scene_->SphereCast(ray.origin, radius, ray.direction, ray.maxDistance, filter, scene_->scratch());
}

namespace {

// Consecutive queries a thread takes at a time: enough to keep the hand-out cheap, few enough
// to share a frame's sight rays among the threads.
constexpr size_t kBatchChunk = 32;

// What the workers share for one RaycastBatch call. It owns nothing and lives on that call's
// stack, so the run must be over before the call returns. The trigger setting is copied in, giving
// the whole batch one value.
struct RayBatch {
  const physics::BulletScene* scene;
  std::span<const RayQuery> rays;
  std::span<std::optional<RaycastHit>> results;
  bool globalTriggers;
};

// Answers rays begin up to, but not including, end. The context must point to a RayBatch, since
// the cast is unchecked. Each ray writes only results[i], so threads with separate ranges need no
// lock, and working storage comes in as `scratch` instead of being taken from the scene.
void AnswerRays(const void* context, size_t begin, size_t end, physics::QueryScratch& scratch) {
  const auto& batch = *static_cast<const RayBatch*>(context);
  for (size_t i = begin; i < end; ++i) {
    const RayQuery& ray = batch.rays[i];
    const auto filter =
        batch.scene->FilterFor(ray.layerMask, HitsTriggers(ray.triggers, batch.globalTriggers), ray.ignore);
    batch.results[i] = batch.scene->Raycast(ray.origin, ray.direction, ray.maxDistance, filter, scratch);
  }
}

struct SphereBatch {
  const physics::BulletScene* scene;
  std::span<const SphereQuery> spheres;
  std::span<Collider*> colliders;
  std::span<OverlapCount> counts;
  // Places in `colliders` reserved for each sphere; zero when there are fewer places than spheres,
  // in which case hits are counted but not stored.
  size_t slice;
  bool globalTriggers;
};

void AnswerSpheres(const void* context, size_t begin, size_t end, physics::QueryScratch& scratch) {
  const auto& batch = *static_cast<const SphereBatch*>(context);
  for (size_t i = begin; i < end; ++i) {
    const SphereQuery& q = batch.spheres[i];
    const auto filter = batch.scene->FilterFor(q.layerMask, HitsTriggers(q.triggers, batch.globalTriggers), q.ignore);
    const int found =
        batch.scene->OverlapSphere(q.center, q.radius, filter, batch.colliders.subspan(i * batch.slice, batch.slice), scratch);
    // `found` includes colliders that did not fit, so the stored number is capped: a slice of 4
    // with 7 found gives {4, 7}, with 2 found {2, 2}.
    batch.counts[i] = {std::min(found, static_cast<int>(batch.slice)), found};
  }
}

}  // namespace

void PhysicsWorld::RaycastBatch(std::span<const RayQuery> rays, std::span<std::optional<RaycastHit>> results) {
  if (results.size() < rays.size()) {
    Log::Error("RaycastBatch: " + std::to_string(rays.size()) + " rays but room for " +
               std::to_string(results.size()) + " results; the rays beyond are not cast");
    // Shortens only this function's view, not the caller's array. In the opposite case, results
    // beyond the last ray are left as they were.
    rays = rays.first(results.size());
  }
  // Must happen before the threads start, because AnswerRays reads the scene without settling it.
  scene_->Settle();
  const RayBatch batch{scene_.get(), rays, results, queriesHitTriggers};
  scene_->threads().Run(rays.size(), kBatchChunk, &AnswerRays, &batch, scene_->scratch());
}

void PhysicsWorld::OverlapSphereBatch(std::span<const SphereQuery> spheres, std::span<Collider*> colliders,
                                      std::span<OverlapCount> counts) {
  if (counts.size() < spheres.size()) {
    Log::Error("OverlapSphereBatch: " + std::to_string(spheres.size()) + " spheres but room for " +
               std::to_string(counts.size()) + " counts; the spheres beyond are not tested");
    spheres = spheres.first(counts.size());
  }
  // Also covers a `counts` of length zero, which has just emptied the list. Without this return
  // the slice calculation below would divide by zero.
  if (spheres.empty()) return;
  scene_->Settle();
  // The slice is rounded down, from the number of spheres left after any shortening: 10 places for
  // 3 spheres give 3 each, and the last place stays unused.
  const SphereBatch batch{scene_.get(), spheres, colliders, counts, colliders.size() / spheres.size(),
                          queriesHitTriggers};
  scene_->threads().Run(spheres.size(), kBatchChunk, &AnswerSpheres, &batch, scene_->scratch());
}

int PhysicsWorld::queryThreads() const { return scene_->threads().size(); }
void PhysicsWorld::SetQueryThreads(int threads) { scene_->threads().SetSize(threads); }

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  physics::ColliderState* sa = physics::Internals::State(a);
  physics::ColliderState* sb = physics::Internals::State(b);
  // The rule is recorded through the two states, so with either one missing there is nowhere to
  // put it.
  if (!sa || !sb) {
    Log::Warning("IgnoreCollision between \"" + a.gameObject().name + "\" and \"" + b.gameObject().name +
                 "\" has no effect: both colliders must be enabled on active objects");
    return;
  }
  scene_->SetIgnored(*sa, *sb, ignore);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
  const physics::ColliderState* sa = physics::Internals::State(a);
  const physics::ColliderState* sb = physics::Internals::State(b);
  // The states alone hold the answer. False can also mean that one collider is out of the physics
  // world, and no warning is logged here.
  return sa && sb && physics::BulletScene::Ignored(*sa, *sb);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The scene stores which layers collide, the opposite of ignoring, so the flag is inverted here
  // and again when read back.
  scene_->SetLayersCollide(layerA, layerB, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return !scene_->LayersCollide(layerA, layerB);
}

void PhysicsWorld::SyncTransforms() { scene_->Sync(); }

int PhysicsWorld::colliderCount() const { return static_cast<int>(scene_->colliders().size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(scene_->bodies().size()); }
int PhysicsWorld::contactPairCount() const { return scene_->contacts().pairCount(); }

}  // namespace eng
