// What physics costs: one physics step with many dynamic spheres piling on a ground plane, and
// ray casts into such a pile. Run: build/bench/physics_bench. Counters: us_per_step (the whole
// engine step: transforms in, simulation, poses out, contact bookkeeping) and ns_per_ray.
//
// The crowd: 1,000 sphere droids chasing a kinematic hero over a ground box, each casting one
// sight ray at the hero per step (ignoring itself) and steering by force and torque. Measured
// beside the same workload written on bare Bullet in this file (a tuned program: a closed-form
// ball test, balls against boxes by Bullet's dedicated test, and a broadphase ray walk that
// stops at the nearest hit so far), in the same run:
//   BM_CrowdSightRays        the rays alone: ns_per_ray, allocs_per_query
//   BM_CrowdSightRays_BareBullet/0, /1   the bare program's rays, on Bullet's own broadphase
//                            walk (0) and on the hand-made walk that stops early (1)
//   BM_CrowdRayBatch/T       the rays as one batch on T threads (0: every core): ns_per_ray and
//                            speedup over the same batch on one thread
//   BM_CrowdFrame/...        a whole swarm step (rays, steering, the hero's move, the physics
//                            step): us_per_frame and allocs_per_frame; engine_vs_bullet is the
//                            ratio to the bare-Bullet frame measured just before it

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/QueryThreads.h"

// Every heap allocation of the program: operator new and Bullet's allocator (plain malloc).
std::atomic<uint64_t> heapAllocations{0};

void* CountedMalloc(size_t size) {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(size_t size) { return CountedMalloc(size); }
void* operator new[](size_t size) { return CountedMalloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

uint64_t HeapAllocations() { return heapAllocations.load(std::memory_order_relaxed); }
const bool bulletCounted = [] {
  btAlignedAllocSetCustom([](size_t size) { return CountedMalloc(size); }, &std::free);
  return true;
}();

// `count` spheres of radius 0.25 in a loose square grid at heights up to a metre above a 100 m
// ground plane, so that they fall, land, bounce and jostle while being measured.
void BuildPile(eng::World& world, int count) {
  eng::GameObject& ground = world.CreateObject("Ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<eng::BoxCollider>().size = {100, 1, 100};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> jitter(-0.1f, 0.1f);
  std::uniform_real_distribution<float> height(0.3f, 1.3f);
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  for (int i = 0; i < count; ++i) {
    const eng::Vec3 at((i % side - side / 2) * 0.6f + jitter(random), height(random),
                       (i / side - side / 2) * 0.6f + jitter(random));
    eng::GameObject& ball = world.CreateObject("Ball");
    ball.transform().SetPosition(at);
    ball.AddComponent<eng::SphereCollider>().radius = 0.25f;
    ball.AddComponent<eng::Rigidbody>();
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  eng::World world;
  BuildPile(world, static_cast<int>(state.range(0)));
  const double step = world.time().fixedDeltaTime;
  for (int i = 0; i < 10; ++i) world.Step(step);  // first contacts and pairs out of the way
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) world.Step(step);
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  state.counters["us_per_step"] = state.iterations() ? seconds / static_cast<double>(state.iterations()) * 1e6 : 0.0;
  state.counters["bodies"] = static_cast<double>(world.system<eng::PhysicsWorld>().bodyCount());
  state.counters["touching_pairs"] = static_cast<double>(world.system<eng::PhysicsWorld>().contactPairCount());
}
// A fixed number of steps: the pile must still be moving when measured (bodies sleep after 2 s).
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(5000)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_Raycast(benchmark::State& state) {
  constexpr int kRays = 1000;
  eng::World world;
  BuildPile(world, 1000);
  eng::PhysicsWorld& physics = world.system<eng::PhysicsWorld>();
  for (int i = 0; i < 60; ++i) world.Step(world.time().fixedDeltaTime);
  // Rays down onto the pile and slanted across it, from fixed random points.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> spread(-15.0f, 15.0f);
  std::vector<std::pair<eng::Vec3, eng::Vec3>> rays;
  for (int i = 0; i < kRays; ++i) {
    const eng::Vec3 from(spread(random), 10.0f, spread(random));
    const eng::Vec3 to(spread(random), 0.0f, spread(random));
    rays.emplace_back(from, to - from);
  }
  int hits = 0;
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) {
    for (const auto& [origin, direction] : rays) hits += physics.Raycast(origin, direction, 100.0f).has_value();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  benchmark::DoNotOptimize(hits);
  const double casts = static_cast<double>(state.iterations()) * kRays;
  state.counters["ns_per_ray"] = casts > 0 ? seconds / casts * 1e9 : 0.0;
  state.counters["hit_share"] = casts > 0 ? hits / casts : 0.0;
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// The crowd

constexpr int kDroids = 1000;
constexpr float kDroidRadius = 0.5f;
constexpr float kStep = 0.02f;

// Where droid i starts: a loose disc around the origin, on the ground.
eng::Vec3 DroidStart(int i) {
  const float angle = static_cast<float>(i) * 2.39996f;  // golden angle: an even spread
  const float radius = 3.0f + 1.1f * std::sqrt(static_cast<float>(i));
  return {radius * std::cos(angle), kDroidRadius, radius * std::sin(angle)};
}

// The hero walks a circle of 6 m at 3 m/s.
eng::Vec3 HeroAt(int frame) {
  const float t = static_cast<float>(frame) * kStep * 0.5f;
  return {6.0f * std::cos(t), 1.0f, 6.0f * std::sin(t)};
}

// Steering: towards what the droid sees, or sideways when something is in the way.
eng::Vec3 SteerForce(const eng::Vec3& droid, const eng::Vec3& hero, bool seesHero) {
  eng::Vec3 to = hero - droid;
  to.y = 0.0f;
  const eng::Vec3 ahead = eng::math::Normalized(to);
  return seesHero ? ahead * 6.0f : eng::Vec3(-ahead.z, 0.0f, ahead.x) * 4.0f;
}

// The swarm on the engine.
struct EngineCrowd {
  eng::World world;
  eng::PhysicsWorld& physics = world.system<eng::PhysicsWorld>();
  std::vector<eng::Rigidbody*> droids;
  std::vector<eng::Collider*> hulls;
  eng::Rigidbody* hero = nullptr;
  eng::Collider* heroCollider = nullptr;
  std::vector<eng::RayQuery> rays;
  std::vector<std::optional<eng::RaycastHit>> sights;
  int frame = 0;

  EngineCrowd() {
    eng::GameObject& ground = world.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<eng::BoxCollider>().size = {200, 1, 200};
    eng::GameObject& h = world.CreateObject("Hero");
    h.transform().SetPosition(HeroAt(0));
    heroCollider = &h.AddComponent<eng::BoxCollider>();
    hero = &h.AddComponent<eng::Rigidbody>();
    hero->isKinematic = true;
    for (int i = 0; i < kDroids; ++i) {
      eng::GameObject& d = world.CreateObject("Droid");
      d.transform().SetPosition(DroidStart(i));
      hulls.push_back(&d.AddComponent<eng::SphereCollider>());
      droids.push_back(&d.AddComponent<eng::Rigidbody>());
    }
    rays.resize(kDroids);
    sights.resize(kDroids);
    world.Step(kStep);
  }

  void AimRays() {
    const eng::Vec3 target = hero->position();
    for (int i = 0; i < kDroids; ++i) {
      const eng::Vec3 from = droids[size_t(i)]->position();
      rays[size_t(i)] = {.origin = from, .direction = target - from, .maxDistance = 100.0f, .ignore = *hulls[size_t(i)]};
    }
  }
  void CastOneByOne() {
    for (int i = 0; i < kDroids; ++i) sights[size_t(i)] = physics.Raycast(rays[size_t(i)]);
  }
  void CastBatch() { physics.RaycastBatch(rays, sights); }
  void SteerAndStep() {
    const eng::Vec3 target = hero->position();
    for (int i = 0; i < kDroids; ++i) {
      eng::Rigidbody& d = *droids[size_t(i)];
      const bool sees = sights[size_t(i)] && sights[size_t(i)]->collider == heroCollider;
      d.AddForce(SteerForce(d.position(), target, sees));
      d.AddTorque({0.0f, sees ? 0.5f : -0.5f, 0.0f});
    }
    hero->MovePosition(HeroAt(++frame));
    world.Step(kStep);
  }
  void Frame(bool batch) {
    AimRays();
    if (batch)
      CastBatch();
    else
      CastOneByOne();
    SteerAndStep();
  }
};

// A ball test and a broadphase walk as a careful hand-written Bullet program would have them.
class BareSightRay : public btBroadphaseRayCallback {
 public:
  BareSightRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
      : from_(from), to_(to), self_(self) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object == self_) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
      const btVector3 d = to_ - from_, m = from_ - object->getWorldTransform().getOrigin();
      const btScalar a = d.dot(d), b = m.dot(d), c = m.dot(m) - r * r;
      const btScalar disc = b * b - a * c;
      if (c > 0 && disc >= 0) {
        const btScalar t = (-b - std::sqrt(disc)) / a;
        if (t >= 0 && t < best) {
          best = t;
          hit = object;
        }
      }
      return true;
    }
    btCollisionWorld::ClosestRayResultCallback result(from_, to_);
    result.m_closestHitFraction = best;
    btTransform fromPose(btQuaternion::getIdentity(), from_), toPose(btQuaternion::getIdentity(), to_);
    btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape, object->getWorldTransform(), result);
    if (result.hasHit() && result.m_closestHitFraction < best) {
      best = result.m_closestHitFraction;
      hit = object;
    }
    return true;
  }
  btScalar best = 1.0f;
  const btCollisionObject* hit = nullptr;

 private:
  btVector3 from_, to_;
  const btCollisionObject* self_;
};

// The swarm on Bullet alone.
struct BulletCrowd {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  btBoxShape groundShape{btVector3(100, 0.5f, 100)};
  btBoxShape heroShape{btVector3(0.5f, 0.5f, 0.5f)};
  btSphereShape droidShape{kDroidRadius};
  std::unique_ptr<btRigidBody> ground, hero;
  std::vector<std::unique_ptr<btRigidBody>> droids;
  std::vector<const btCollisionObject*> sights;
  int frame = 0;

  // Tuned as the engine is: balls against boxes by the dedicated test, no gyroscopic solve for
  // balls, boxes of static objects updated only when they move, the engine's sleep thresholds.
  BulletCrowd() {
    boxSphere.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    ground = std::make_unique<btRigidBody>(0.0f, nullptr, &groundShape);
    ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    dynamics.addRigidBody(ground.get());
    hero = std::make_unique<btRigidBody>(0.0f, nullptr, &heroShape);
    hero->setCollisionFlags(hero->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    hero->setActivationState(DISABLE_DEACTIVATION);
    const eng::Vec3 h = HeroAt(0);
    hero->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(h.x, h.y, h.z)));
    dynamics.addRigidBody(hero.get());
    btVector3 inertia;
    droidShape.calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < kDroids; ++i) {
      auto body = std::make_unique<btRigidBody>(1.0f, nullptr, &droidShape, inertia);
      const eng::Vec3 at = DroidStart(i);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      body->setDamping(0.0f, 0.05f);
      body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
      body->setSleepingThresholds(0.1f, 0.1f);
      dynamics.addRigidBody(body.get());
      droids.push_back(std::move(body));
    }
    sights.resize(kDroids);
    stack.resize(128);
    dynamics.stepSimulation(kStep, 0, kStep);
  }

  // `pruned`: walk the broadphase trees by hand and skip boxes beyond the nearest hit so far
  // (Bullet's own walk cannot shrink the ray as it goes), as the engine does.
  void CastRays(bool pruned = true) {
    const btVector3 target = hero->getWorldTransform().getOrigin();
    for (int i = 0; i < kDroids; ++i) {
      const btCollisionObject* self = droids[size_t(i)].get();
      const btVector3 from = self->getWorldTransform().getOrigin();
      const btVector3 to = from + (target - from).normalized() * 100.0f;
      BareSightRay ray(from, to, self);
      if (pruned)
        WalkPruned(from, to, ray);
      else
        broadphase.rayTest(from, to, ray);
      sights[size_t(i)] = ray.hit;
    }
  }
  void WalkPruned(const btVector3& from, const btVector3& to, BareSightRay& ray) {
    const btScalar length = (to - from).length();
    for (const btDbvt& tree : broadphase.m_sets) {
      if (!tree.m_root) continue;
      int depth = 0;
      stack[depth++] = tree.m_root;
      while (depth > 0) {
        const btDbvtNode* node = stack[--depth];
        const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
        btScalar tmin = 1;
        if (!btRayAabb2(from, ray.m_rayDirectionInverse, ray.m_signs, bounds, tmin, 0, ray.best * length)) continue;
        if (node->isinternal()) {
          if (depth + 2 > stack.size()) stack.resize(stack.size() * 2);
          stack[depth++] = node->childs[0];
          stack[depth++] = node->childs[1];
        } else {
          ray.process(static_cast<const btBroadphaseProxy*>(node->data));
        }
      }
    }
  }
  btAlignedObjectArray<const btDbvtNode*> stack;
  void SteerAndStep() {
    const btVector3 t = hero->getWorldTransform().getOrigin();
    for (int i = 0; i < kDroids; ++i) {
      btRigidBody& d = *droids[size_t(i)];
      const btVector3 p = d.getWorldTransform().getOrigin();
      const bool sees = sights[size_t(i)] == hero.get();
      const eng::Vec3 f = SteerForce({p.x(), p.y(), p.z()}, {t.x(), t.y(), t.z()}, sees);
      d.applyCentralForce(btVector3(f.x, f.y, f.z));
      d.applyTorque(btVector3(0.0f, sees ? 0.5f : -0.5f, 0.0f));
      d.activate(true);
    }
    const eng::Vec3 h = HeroAt(++frame);
    hero->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(h.x, h.y, h.z)));
    dynamics.stepSimulation(kStep, 0, kStep);
  }
  void Frame() {
    CastRays();
    SteerAndStep();
  }
};

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

void BM_CrowdSightRays(benchmark::State& state) {
  EngineCrowd crowd;
  for (int i = 0; i < 50; ++i) crowd.Frame(false);
  crowd.AimRays();
  crowd.CastOneByOne();  // warm
  uint64_t allocations = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const uint64_t before = HeapAllocations();
    const Clock::time_point begin = Clock::now();
    crowd.CastOneByOne();
    seconds += Seconds(begin);
    allocations += HeapAllocations() - before;
  }
  const double rays = static_cast<double>(state.iterations()) * kDroids;
  state.counters["ns_per_ray"] = rays > 0 ? seconds / rays * 1e9 : 0.0;
  state.counters["allocs_per_query"] = rays > 0 ? static_cast<double>(allocations) / rays : 0.0;
}
BENCHMARK(BM_CrowdSightRays)->Unit(benchmark::kMicrosecond);

// Arg 1: the pruned hand-made walk; 0: Bullet's broadphase walk.
void BM_CrowdSightRays_BareBullet(benchmark::State& state) {
  BulletCrowd crowd;
  for (int i = 0; i < 50; ++i) crowd.Frame();
  double seconds = 0.0;
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    crowd.CastRays(state.range(0) != 0);
    seconds += Seconds(begin);
  }
  const double rays = static_cast<double>(state.iterations()) * kDroids;
  state.counters["ns_per_ray"] = rays > 0 ? seconds / rays * 1e9 : 0.0;
}
BENCHMARK(BM_CrowdSightRays_BareBullet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CrowdRayBatch(benchmark::State& state) {
  const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : eng::physics::QueryThreads::MachineThreads();
  EngineCrowd crowd;
  for (int i = 0; i < 50; ++i) crowd.Frame(false);
  crowd.AimRays();
  // The same batch on the calling thread alone, first.
  constexpr int kAlone = 100;
  crowd.physics.SetQueryThreads(1);
  crowd.CastBatch();
  Clock::time_point begin = Clock::now();
  for (int i = 0; i < kAlone; ++i) crowd.CastBatch();
  const double alone = Seconds(begin) / kAlone;
  crowd.physics.SetQueryThreads(threads);
  crowd.CastBatch();  // the workers start
  double many = 0.0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = HeapAllocations();
    begin = Clock::now();
    crowd.CastBatch();
    many += Seconds(begin);
    allocations += HeapAllocations() - before;
  }
  const double rays = static_cast<double>(state.iterations()) * kDroids;
  const double batches = static_cast<double>(state.iterations());
  state.counters["threads"] = threads;
  state.counters["ns_per_ray"] = rays > 0 ? many / rays * 1e9 : 0.0;
  state.counters["speedup"] = many > 0 ? alone / (many / batches) : 0.0;
  state.counters["allocs_per_query"] = rays > 0 ? static_cast<double>(allocations) / rays : 0.0;
}
BENCHMARK(BM_CrowdRayBatch)->Arg(1)->Arg(2)->Arg(0)->Iterations(500)->Unit(benchmark::kMicrosecond);

// The bare-Bullet frame, measured now so that the engine frames compare with the same machine.
double bareFrameSeconds = 0.0;

void BM_CrowdFrame_BareBullet(benchmark::State& state) {
  BulletCrowd crowd;
  for (int i = 0; i < 50; ++i) crowd.Frame();
  double seconds = 0.0;
  for (auto _ : state) {
    const Clock::time_point begin = Clock::now();
    crowd.Frame();
    seconds += Seconds(begin);
  }
  bareFrameSeconds = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0.0;
  state.counters["us_per_frame"] = bareFrameSeconds * 1e6;
}

void CrowdFrame(benchmark::State& state, int threads) {
  EngineCrowd crowd;
  crowd.physics.SetQueryThreads(threads);
  const bool batch = threads > 1;
  for (int i = 0; i < 50; ++i) crowd.Frame(batch);
  double seconds = 0.0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = HeapAllocations();
    const Clock::time_point begin = Clock::now();
    crowd.Frame(batch);
    seconds += Seconds(begin);
    allocations += HeapAllocations() - before;
  }
  const double frames = static_cast<double>(state.iterations());
  const double frame = frames > 0 ? seconds / frames : 0.0;
  state.counters["steps_per_frame"] = (crowd.world.time().fixedTime / kStep) / (crowd.frame + 1);
  state.counters["us_per_frame"] = frame * 1e6;
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
  state.counters["engine_vs_bullet"] = bareFrameSeconds > 0 ? frame / bareFrameSeconds : 0.0;
}
void BM_CrowdFrame_Engine(benchmark::State& state) { CrowdFrame(state, 1); }
void BM_CrowdFrame_EngineBatchOnTwo(benchmark::State& state) { CrowdFrame(state, 2); }

// The same number of frames for each, from the same start: the swarm closes in as it runs.
BENCHMARK(BM_CrowdFrame_BareBullet)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdFrame_Engine)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdFrame_EngineBatchOnTwo)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
