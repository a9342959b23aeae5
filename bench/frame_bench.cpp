// What the frame itself costs: dispatching per-frame updates, and a frame with nothing in it.
// Run: build/bench/frame_bench. Counters: ns_per_call (one Update dispatched to one component,
// the empty frame's cost included) and us_per_frame.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

constexpr int kComponents = 10000;

// The cheapest update that still does something the compiler cannot drop.
class Ticker : public eng::Component {
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};

// Steps `world` once per benchmark iteration and returns the mean seconds per step.
double StepRepeatedly(benchmark::State& state, eng::World& world) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) world.Step(1.0 / 60.0);
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
}

void BM_UpdateDispatch(benchmark::State& state) {
  eng::World world;
  for (int i = 0; i < kComponents; ++i) world.CreateObject("Ticker").AddComponent<Ticker>();
  world.Step(1.0 / 60.0);  // the first frame runs every Start; keep it out of the measurement

  const double perFrame = StepRepeatedly(state, world);
  state.counters["ns_per_call"] = perFrame / kComponents * 1e9;
  state.counters["components"] = kComponents;
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  eng::World world;
  world.Step(1.0 / 60.0);

  state.counters["us_per_frame"] = StepRepeatedly(state, world) * 1e6;
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
