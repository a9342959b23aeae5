// What combat costs per physics step: 1,000 projectiles in flight (half straight bullets, half
// seeking missiles re-targeting among 50 tagged enemies that circle about) and 100 explosions a
// second over 200 damage receivers. Run: build/bench/combat_bench.
//
// Counters: us_per_step (one frame of one physics step, everything included) and allocs_per_step
// (heap allocations per step, counted by this program's operator new). BM_CombatFlight keeps every
// projectile flying for the whole run; BM_CombatRecycling gives them short lives and launches
// replacements from the pools, as a long fight does.

#include <benchmark/benchmark.h>

#include "HeapAllocations.h"

#include <chrono>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Random.h"
#include "game/enemies/IHealth.h"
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
      }
    }
  }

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

void Measure(benchmark::State& state, float lifetime) {
  Arena arena(lifetime);
  for (int i = 0; i < 100; ++i) arena.Step();  // pools, buffers and contact lists warm
  const long long allocationsBefore = bench::HeapAllocations();
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) arena.Step();
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const double steps = static_cast<double>(state.iterations());
  state.counters["us_per_step"] = steps > 0 ? seconds / steps * 1e6 : 0.0;
  state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(bench::HeapAllocations() - allocationsBefore) / steps : 0.0;
  state.counters["flying"] = arena.pool.liveCount("BenchBullet") + arena.pool.liveCount("BenchMissile");
}

void BM_CombatFlight(benchmark::State& state) { Measure(state, 1000); }
BENCHMARK(BM_CombatFlight)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_CombatRecycling(benchmark::State& state) { Measure(state, 2); }
BENCHMARK(BM_CombatRecycling)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
