// What combat costs per physics step: 1,000 projectiles in flight (half straight bullets, half
// seeking missiles re-targeting among 50 tagged enemies that circle about) and 100 explosions a
// second over 200 damage receivers. Run: build/bench/combat_bench.
//
// Counters: us_per_step (one frame of one physics step, everything included), allocs_per_step
// (heap allocations per step, counted by this program's operator new) and bullet_allocs_per_step
// (those Bullet makes through its own allocator, which calls malloc). BM_CombatFlight keeps every
// projectile flying for the whole run: the baseline. BM_CombatRecycling gives them short lives and
// launches replacements from the pools, as a long fight does: some 25 projectiles a step leave the
// world and join it again. At the end the two are printed side by side.

#include <benchmark/benchmark.h>

#include "HeapAllocations.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Random.h"
#include "game/shared/IHealth.h"
#include "game/weapons/Damage.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/MoverBullet.h"
#include "game/weapons/MoverMissile.h"
#include "game/weapons/ProjectilePool.h"
#include "game/weapons/Spawning.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace game::weapons;

constexpr int kProjectiles = 1000;
constexpr int kEnemies = 50;
constexpr int kReceivers = 200;
constexpr int kBlastsPerStep = 2;  // 100 a second at 50 steps a second

std::atomic<long long> g_bulletAllocations{0};
long long BulletAllocations() { return g_bulletAllocations.load(std::memory_order_relaxed); }
const bool bulletCounted = [] {
  btAlignedAllocSetCustom(
      [](size_t size) {
        g_bulletAllocations.fetch_add(1, std::memory_order_relaxed);
        return std::malloc(size ? size : 1);
      },
      &std::free);
  return true;
}();

// What each case measured, for the table printed at the end.
struct Figures {
  double usPerStep = 0, allocsPerStep = 0, bulletAllocsPerStep = 0, relaunchedPerStep = 0;
  bool ran = false;
};
Figures g_flight, g_recycling;

class CountingHealth : public eng::Component, public game::IHealth {
 public:
  bool Dead() const override { return false; }
  void SetDead(bool) override {}
  void OnDamage(const game::DamageInfo& damage) override { taken += damage.amount; }
  float taken = 0;
};

// An enemy that circles, so that missiles lose it from their cone and look again.
class Circler : public eng::Component {
 public:
  float radius = 60, speed = 0.6f, phase = 0;
  void Update() override {
    const float a = phase + time().time * speed;
    transform().SetPosition({std::cos(a) * radius, 10, std::sin(a) * radius});
  }
};

struct Arena {
  eng::World world;
  ProjectilePool& pool = ProjectilePool::Of(world);
  eng::Random random{11};

  explicit Arena(float lifetime) {
    world.system<eng::PhysicsWorld>().IgnoreLayerCollision(8, 8);
    world.templates().Add("BenchBullet", [lifetime](eng::GameObject& root) {
      root.tag = "PlayerBullet";
      root.layer = 8;
      root.AddComponent<eng::SphereCollider>().radius = 0.1f;
      root.AddComponent<eng::Rigidbody>().useGravity = false;
      game::weapons::MoverBullet& mover = root.AddComponent<game::weapons::MoverBullet>();
      mover.Lifetime = static_cast<int>(lifetime);
      mover.Speed = mover.SpeedMax = 40;
      root.AddComponent<Damage>();
    });
    world.templates().Add("BenchMissile", [lifetime](eng::GameObject& root) {
      root.tag = "PlayerRocket";
      root.layer = 8;
      root.AddComponent<eng::SphereCollider>().radius = 0.2f;
      root.AddComponent<eng::Rigidbody>().useGravity = false;
      MoverMissile& mover = root.AddComponent<MoverMissile>();
      mover.Seeker = true;
      mover.Speed = mover.SpeedMax = 1500;
      mover.Noise = eng::Vec3(0.5f);
      mover.DistanceLock = 200;
      mover.LifeTime = lifetime;
      mover.TargetTag = {"Enemy"};
      root.AddComponent<Damage>();
    });
    world.templates().Add("BenchBlast", [](eng::GameObject& root) {
      game::Explosion& blast = root.AddComponent<game::Explosion>();
      blast.effectRadius = 6;
      blast.effectDamage = 5;
    });
    pool.Reserve("BenchBullet", kProjectiles / 2 + 50);
    pool.Reserve("BenchMissile", kProjectiles / 2 + 50);
    pool.Reserve("BenchBlast", 16);
    pool.Prewarm("BenchBullet", kProjectiles / 2 + 50);
    pool.Prewarm("BenchMissile", kProjectiles / 2 + 50);
    pool.Prewarm("BenchBlast", 16);
    for (int i = 0; i < kEnemies; ++i) {
      eng::GameObject& enemy = world.CreateObject("Enemy");
      enemy.tag = "Enemy";
      Circler& c = enemy.AddComponent<Circler>();
      c.phase = 6.2832f * static_cast<float>(i) / kEnemies;
      c.radius = 40.0f + static_cast<float>(i % 5) * 10.0f;
    }
    // Receivers under the arena, out of the projectiles' way: only the blasts reach them.
    for (int i = 0; i < kReceivers; ++i) {
      eng::GameObject& r = world.CreateObject("Receiver");
      r.transform().SetPosition({static_cast<float>(i % 20) * 3.0f, -100, static_cast<float>(i / 20) * 3.0f});
      r.AddComponent<eng::SphereCollider>().radius = 0.5f;
      r.AddComponent<CountingHealth>();
    }
    TopUp();
  }

  // Launches projectiles from the pools until 1,000 fly: bullets outwards, missiles upwards.
  void TopUp() {
    for (const char* kind : {"BenchBullet", "BenchMissile"}) {
      while (pool.liveCount(kind) < kProjectiles / 2) {
        const eng::Vec3 from(random.Range(-5.0f, 5.0f), random.Range(0.0f, 5.0f), random.Range(-5.0f, 5.0f));
        const eng::Vec3 heading = eng::math::Normalized(eng::Vec3(random.Range(-1.0f, 1.0f), 0.2f, random.Range(-1.0f, 1.0f)));
        if (!Spawn({kind}, from, eng::math::LookRotation(heading))) break;
        ++launched;
      }
    }
  }
  long long launched = 0;

  void Blasts() {
    for (int i = 0; i < kBlastsPerStep; ++i) {
      const int r = random.Range(0, kReceivers);
      const eng::Vec3 at(static_cast<float>(r % 20) * 3.0f, -100, static_cast<float>(r / 20) * 3.0f);
      if (eng::GameObject* blast = Spawn({"BenchBlast"}, at, eng::math::kIdentity)) Despawn(*blast, 0.1f);
    }
  }

  void Step() {
    Blasts();
    world.Step(world.time().fixedDeltaTime);
    TopUp();
  }
};

void Measure(benchmark::State& state, float lifetime, Figures& figures) {
  Arena arena(lifetime);
  // Pools, buffers and contact lists warm; with lives of 2 s every projectile has been
  // relaunched at least once by then.
  for (int i = 0; i < 150; ++i) arena.Step();
  const long long allocationsBefore = bench::HeapAllocations();
  const long long bulletBefore = BulletAllocations();
  const long long launchedBefore = arena.launched;
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) arena.Step();
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const double steps = static_cast<double>(state.iterations());
  auto perStep = [steps](double total) { return steps > 0 ? total / steps : 0.0; };
  figures.usPerStep = perStep(seconds * 1e6);
  figures.allocsPerStep = perStep(static_cast<double>(bench::HeapAllocations() - allocationsBefore));
  figures.bulletAllocsPerStep = perStep(static_cast<double>(BulletAllocations() - bulletBefore));
  figures.relaunchedPerStep = perStep(static_cast<double>(arena.launched - launchedBefore));
  figures.ran = true;
  state.counters["us_per_step"] = figures.usPerStep;
  state.counters["allocs_per_step"] = figures.allocsPerStep;
  state.counters["bullet_allocs_per_step"] = figures.bulletAllocsPerStep;
  state.counters["relaunched_per_step"] = figures.relaunchedPerStep;
  state.counters["flying"] = arena.pool.liveCount("BenchBullet") + arena.pool.liveCount("BenchMissile");
}

void BM_CombatFlight(benchmark::State& state) { Measure(state, 1000, g_flight); }
BENCHMARK(BM_CombatFlight)->Iterations(200)->Unit(benchmark::kMillisecond);

// Long enough that a filtered run measures many relaunches (200 steps are 4 s: two lives).
void BM_CombatRecycling(benchmark::State& state) { Measure(state, 2, g_recycling); }
BENCHMARK(BM_CombatRecycling)->Iterations(200)->Unit(benchmark::kMillisecond);

void PrintTable() {
  std::printf("\n%-34s %12s %16s %22s %20s\n", "phase", "us per step", "allocs per step", "Bullet allocs per step",
              "relaunched per step");
  auto row = [](const char* name, const Figures& f) {
    if (!f.ran) return;
    std::printf("%-34s %12.1f %16.2f %22.2f %20.1f\n", name, f.usPerStep, f.allocsPerStep, f.bulletAllocsPerStep,
                f.relaunchedPerStep);
  };
  row("all flying (baseline)", g_flight);
  row("expiring and relaunched from pools", g_recycling);
}

}  // namespace

int main(int argc, char** argv) {
  if (!bulletCounted) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable();
  return 0;
}
