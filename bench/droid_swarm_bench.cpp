// What a swarm of droids costs per physics frame: N real droids (brain with sight, animator and
// behaviours, hover motor, projectile launcher with its pool, health) chasing a kinematic hero
// over a ground box at a 0.02 s step, awake or put to sleep by their activators; beside it the
// physics-only swarm: the same bodies, each pushed towards the hero and casting one sight ray a
// step from plain code, with no game components. Run: build/release/bench/droid_swarm_bench.
//
// Counters: ms_per_frame (one frame of one physics step, everything included), allocs_per_frame
// (heap allocations per steady frame, counted by this program's operator new), awake (droids
// whose root is active).

#include <benchmark/benchmark.h>

#include "HeapAllocations.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/AI.h"
#include "game/enemies/AIActivator.h"
#include "game/enemies/AISight.h"
#include "game/enemies/DroidHealth.h"
#include "game/enemies/HoverAttackMoveController.h"
#include "game/enemies/HoverMovementMotor.h"
#include "game/enemies/Projectile.h"
#include "game/enemies/ProjectileWeaponAI.h"
#include "game/enemies/ReturnMoveController.h"

namespace {

using Clock = std::chrono::steady_clock;
using eng::Vec3;

constexpr float kStep = 0.02f;
constexpr int kSensorLayer = 9;

std::shared_ptr<const eng::AnimatorController> Brain() {
  auto brain = std::make_shared<eng::AnimatorController>("BenchBrain");
  brain->AddParameter("active", eng::AnimatorParameterType::Bool);
  eng::AnimatorLayer& base = brain->AddLayer("Base Layer");
  base.AddState("Inactive").AddTransition("Active").When(eng::AnimatorConditionMode::If, "active").Duration(0.2f);
  base.AddState("Active").AddTransition("Inactive").When(eng::AnimatorConditionMode::IfNot, "active").Duration(0.2f);
  return brain;
}

// Where droid i stands: a square grid around the origin, 4 units apart.
Vec3 Slot(int i, int n) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  return Vec3((i % side - side / 2) * 4.0f, 2.0f, (i / side - side / 2) * 4.0f);
}

class Swarm {
 public:
  enum class Kind { Droids, SleepingDroids, PhysicsOnly, Empty };

  Swarm(Kind kind, int n) : kind_(kind) {
    world_.time().fixedDeltaTime = kStep;
    world_.system<eng::PhysicsWorld>().IgnoreLayerCollision(kSensorLayer, kSensorLayer);
    Templates();
    eng::GameObject& ground = world_.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<eng::BoxCollider>().size = Vec3(2000, 1, 2000);
    hero_ = &world_.CreateObject("Hero");
    hero_->tag = "Player";
    hero_->transform().SetPosition(kind == Kind::SleepingDroids ? Vec3(0, 2, 5000) : Vec3(0, 2, 0));
    hero_->AddComponent<eng::SphereCollider>().radius = 0.9f;
    eng::Rigidbody& body = hero_->AddComponent<eng::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    if (kind == Kind::Empty) return;
    for (int i = 0; i < n; ++i) {
      if (kind == Kind::PhysicsOnly) Body(Slot(i, n));
      else world_.Instantiate("BenchDroid", Slot(i, n));
    }
  }

  void Warm(int frames) {
    for (int i = 0; i < frames; ++i) Step();
    if (kind_ == Kind::Droids) {
      for (game::AI* brain : world_.FindObjectsOfType<game::AI>()) brain->OnSpotted();
    }
    for (int i = 0; i < frames; ++i) Step();
  }

  void Step() {
    // The hero circles the middle of the swarm (the sleeping swarm's hero stays far away).
    angle_ += kStep * 0.5f;
    if (kind_ != Kind::SleepingDroids) hero_->transform().SetPosition(Vec3(std::cos(angle_) * 20, 2, std::sin(angle_) * 20));
    if (kind_ == Kind::PhysicsOnly) Chase();
    world_.Step(kStep);
  }

  int awake() const {
    int count = 0;
    for (const game::AI* brain : world_.FindObjectsOfType<game::AI>()) count += brain->gameObject().activeInHierarchy() ? 1 : 0;
    return kind_ == Kind::PhysicsOnly ? static_cast<int>(bodies_.size()) : count;
  }

 private:
  void Templates() {
    const auto brain = Brain();
    world_.templates().Add("BenchBolt", [](eng::GameObject& root) {
      game::Projectile& shot = root.AddComponent<game::Projectile>();
      shot.speed = 16;
      shot.lifeTime = 1.5f;
      shot.radius = 0.35f;
      shot.ignoreLayers = 1u << kSensorLayer;
    });
    world_.templates().Add("BenchDroid", [brain, sleeps = kind_ == Kind::SleepingDroids](eng::GameObject& root) {
      eng::Rigidbody& body = root.AddComponent<eng::Rigidbody>();
      body.useGravity = false;
      body.drag = 0.5f;
      eng::SphereCollider& hull = root.AddComponent<eng::SphereCollider>();
      hull.radius = 0.95f;
      hull.isTrigger = true;
      root.AddComponent<game::HoverMovementMotor>();
      game::ProjectileWeaponAI& gun = root.AddComponent<game::ProjectileWeaponAI>();
      gun.projectilePrefab.name = "BenchBolt";
      gun._rangeMax = 22;
      gun._fov = 70;
      eng::GameObject& muzzle = root.scene().CreateObject("Muzzle", &root.transform());
      muzzle.transform().SetLocalPosition({0, 0, 1.1f});
      gun.spawnPositions.emplace_back(muzzle.transform());
      root.AddComponent<game::DroidHealth>().health = 1e9f;
      eng::GameObject& head = root.scene().CreateObject("Brain", &root.transform());
      head.layer = kSensorLayer;
      head.AddComponent<eng::Animator>(brain);
      head.AddComponent<game::AISight>();
      game::HoverAttackMoveController& attack = head.AddComponent<game::HoverAttackMoveController>();
      attack.targetDistanceMin = 6;
      game::ReturnMoveController& back = head.AddComponent<game::ReturnMoveController>();
      game::AI& ai = head.AddComponent<game::AI>();
      ai.behaviourOnSpotted = attack;
      ai.behaviourOnLostTrack = back;
      // The awake swarm has no activator: every droid stays awake whatever the hero's distance.
      if (!sleeps) return;
      eng::GameObject& sleeper = root.scene().CreateObject("Activator", &root.transform());
      sleeper.layer = kSensorLayer;
      eng::SphereCollider& sphere = sleeper.AddComponent<eng::SphereCollider>();
      sphere.isTrigger = true;
      sphere.radius = 26;
      ai.activator = sleeper.AddComponent<game::AIActivator>();
    });
  }

  void Body(const Vec3& at) {
    eng::GameObject& droid = world_.CreateObject("Body");
    droid.transform().SetPosition(at);
    eng::Rigidbody& body = droid.AddComponent<eng::Rigidbody>();
    body.useGravity = false;
    body.drag = 0.5f;
    eng::SphereCollider& hull = droid.AddComponent<eng::SphereCollider>();
    hull.radius = 0.95f;
    hull.isTrigger = true;
    bodies_.push_back(&body);
  }

  // The physics-only swarm's "brain": a push towards the hero and one sight ray each.
  void Chase() {
    eng::PhysicsWorld& physics = world_.system<eng::PhysicsWorld>();
    const Vec3 hero = hero_->transform().position();
    for (eng::Rigidbody* body : bodies_) {
      const Vec3 at = body->position();
      const Vec3 to = hero - at;
      const eng::RayQuery ray{.origin = at, .direction = to, .maxDistance = eng::math::Magnitude(to),
                              .triggers = eng::QueryTriggerInteraction::Ignore, .ignore = eng::QueryIgnore(*body)};
      seen_ += physics.Raycast(ray).has_value() ? 1 : 0;
      body->AddForce((eng::math::Normalized(to) * 5.0f - body->velocity()) * 2.0f, eng::ForceMode::Acceleration);
    }
  }

  Kind kind_;
  eng::World world_;
  eng::GameObject* hero_ = nullptr;
  std::vector<eng::Rigidbody*> bodies_;
  float angle_ = 0;
  long long seen_ = 0;
};

void Measure(benchmark::State& state, Swarm::Kind kind) {
  Swarm swarm(kind, static_cast<int>(state.range(0)));
  swarm.Warm(60);  // pools, buffers, contact lists and the droids' first shots
  const long long allocationsBefore = bench::HeapAllocations();
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) swarm.Step();
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const double frames = static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = frames > 0 ? seconds / frames * 1e3 : 0.0;
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(bench::HeapAllocations() - allocationsBefore) / frames : 0.0;
  state.counters["awake"] = swarm.awake();
}

void BM_DroidSwarm(benchmark::State& state) { Measure(state, Swarm::Kind::Droids); }
BENCHMARK(BM_DroidSwarm)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_PhysicsOnlySwarm(benchmark::State& state) { Measure(state, Swarm::Kind::PhysicsOnly); }
BENCHMARK(BM_PhysicsOnlySwarm)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_SleepingDroids(benchmark::State& state) { Measure(state, Swarm::Kind::SleepingDroids); }
BENCHMARK(BM_SleepingDroids)->Arg(1000)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_EmptyLevel(benchmark::State& state) { Measure(state, Swarm::Kind::Empty); }
BENCHMARK(BM_EmptyLevel)->Arg(0)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
