// What physics costs: one physics step with many dynamic spheres piling on a ground plane, and
// ray casts into such a pile. Run: build/bench/physics_bench. Counters: us_per_step (the whole
// engine step: transforms in, simulation, poses out, contact bookkeeping) and ns_per_ray.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using Clock = std::chrono::steady_clock;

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

}  // namespace

BENCHMARK_MAIN();
