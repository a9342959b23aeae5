#pragma once
// The window a windowed bench case draws into, shared by the benches that time whole frames.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/desktop/DesktopRuntime.h"

namespace bench {

// Opens a 1280 x 720 window on `world`, frames not waiting for vertical sync. Null, with the case
// skipped and the reason given, where no window opens (no display: run under xvfb-run -a).
inline std::unique_ptr<eng::DesktopRuntime> OpenWindow(eng::World& world, benchmark::State& state) {
  world.time().vSyncCount = 0;
  std::string error;
  std::unique_ptr<eng::DesktopRuntime> runtime = eng::DesktopRuntime::Create(world, eng::DesktopOptions{}, error);
  if (!runtime) state.SkipWithError(error.c_str());
  return runtime;
}

// Draw calls of the last frame, scene and UI together, as the developer overlay counts them.
inline int LastFrameDrawCalls(const eng::DesktopRuntime& runtime) {
  const std::string overlay = runtime.DebugOverlayText();
  constexpr std::string_view kLabel = "draw calls ";
  const size_t at = overlay.find(kLabel);
  return at == std::string::npos ? 0 : std::atoi(overlay.c_str() + at + kLabel.size());
}

}  // namespace bench
