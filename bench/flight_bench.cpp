// What the flying hero costs: one physics step of the whole GamePlay level 1 with the eagle in the
// air (input dispatch, flight model, effects, camera rig, HUD, radar, minimap, and the level's
// enemies around it), headless; the same in level 6 in a fight (every droid, turret and shooter
// of the level awake and after the hero, which holds its fire key down: aim, shots, hits and
// blasts); and a windowed frame of the first, which needs a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/flight_bench
// (the windowed case skips itself without one). Counters: us_per_step and allocs_per_step
// (heap allocations per steady step, counted by this program's operator new) headless,
// ms_per_frame windowed. The hero's hit points are topped up outside the timing, so that the
// level's droids never end the run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "BenchWindow.h"
#include "HeapAllocations.h"
#include "content/Content.h"
#include "engine/channel/ActivityBridge.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/input/Input.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "game/enemies/AI.h"
#include "game/enemies/AIActivator.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/weapons/DamageManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 0.02;  // one physics step per frame

// A quiet log: the bench measures the game, not the terminal.
class Silence {
 public:
  Silence() : capture_(false) {}

 private:
  eng::LogCapture capture_;
};

// A level of the gameplay scene (level 1 unless told), its eagle lifted to about 20 m and
// circling slowly.
class FlyingLevel {
 public:
  explicit FlyingLevel(eng::World& world, int level = 1) : world_(world) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "skypatrol_flight_bench";
    std::filesystem::create_directories(data);
    eng::DataDirectory::SetOverride(data.string());
    eng::ActivityBridge::Install(std::make_unique<eng::NullBridge>());
    content::RegisterContent(world);
    game::GameManager::Instance().CurrentLevel = level;
    world.LoadSceneImmediately(world.sceneRegistry().IndexOf("GamePlay"));
    eng::Input& input = eng::Input::Of(world);
    input.SetAxisValue("Shift", 1);
    for (int i = 0; i < 100; ++i) Step();  // the height setting climbs by 20
    input.SetAxisValue("Shift", 0);
    input.SetAxisValue("Vertical", 0.4f);
    input.SetAxisValue("TurnForce", 0.3f);
    for (int i = 0; i < 200; ++i) Step();  // up in the air, rotors and rig settled
  }
  void Step() {
    if (auto* vehicles = game::GameController::runtime(); vehicles && vehicles->playerController) {
      if (auto* hp = vehicles->playerController->gameObject().GetComponent<game::weapons::PlayerDamageManager>()) hp->HP = hp->_fullHP;
    }
    world_.Step(kStep);
  }
  bool flying() const {
    const auto* vehicles = game::GameController::runtime();
    return vehicles && vehicles->playerController && world_.time().timeScale > 0;
  }

 private:
  eng::World& world_;
};

void BM_FlyingStep(benchmark::State& state) {
  Silence quiet;
  eng::World world;
  world.app().headless = true;
  FlyingLevel level(world);
  if (!level.flying()) {
    state.SkipWithError("the eagle is not flying in level 1");
    return;
  }
  const long long allocationsBefore = bench::HeapAllocations();
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) level.Step();
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const double steps = static_cast<double>(state.iterations());
  state.counters["us_per_step"] = steps > 0 ? seconds / steps * 1e6 : 0;
  state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(bench::HeapAllocations() - allocationsBefore) / steps : 0;
  if (!level.flying()) state.SkipWithError("the eagle stopped flying during the run");
}
BENCHMARK(BM_FlyingStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Level 6 in a fight: every enemy is woken and told of the hero, and the fire key is held.
void BM_FightingStep(benchmark::State& state) {
  Silence quiet;
  eng::World world;
  world.app().headless = true;
  FlyingLevel level(world, 6);
  if (!level.flying()) {
    state.SkipWithError("the eagle is not flying in level 6");
    return;
  }
  for (game::AIActivator* sleeper : world.FindObjectsOfType<game::AIActivator>(true)) sleeper->Activate();
  for (int i = 0; i < 50; ++i) level.Step();
  for (game::AI* brain : world.FindObjectsOfType<game::AI>()) brain->OnSpotted();
  eng::Input::Of(world).SetButton("Fire1", true);
  // Pools, effect lists and the physics pair cache grow to the fight's size meanwhile (each kind of
  // blast makes its pool when it first goes off).
  for (int i = 0; i < 1500; ++i) level.Step();
  const auto awake = [&world] { return static_cast<double>(world.FindObjectsOfType<game::AI>().size()); };
  const double awakeAtStart = awake();
  const long long allocationsBefore = bench::HeapAllocations();
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) level.Step();
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const double steps = static_cast<double>(state.iterations());
  state.counters["us_per_step"] = steps > 0 ? seconds / steps * 1e6 : 0;
  state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(bench::HeapAllocations() - allocationsBefore) / steps : 0;
  state.counters["droids_awake"] = awakeAtStart;
  state.counters["droids_awake_at_end"] = awake();
  if (!level.flying()) state.SkipWithError("the eagle stopped flying during the run");
}
BENCHMARK(BM_FightingStep)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void BM_FlyingWindowedFrame(benchmark::State& state) {
  Silence quiet;
  eng::World world;
  const std::unique_ptr<eng::DesktopRuntime> runtime = bench::OpenWindow(world, state);
  if (!runtime) return;
  world.app().headless = false;
  FlyingLevel level(world);
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) {
    runtime->ProcessEvents();
    level.Step();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  state.counters["ms_per_frame"] = state.iterations() ? seconds / static_cast<double>(state.iterations()) * 1e3 : 0;
}
BENCHMARK(BM_FlyingWindowedFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
