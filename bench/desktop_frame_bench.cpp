// What a windowed frame costs with a level of hundreds of objects: 600 meshes of four shapes in
// many materials, a sun, eight lamps, fog, particles and a HUD, drawn at 1280x720 without
// waiting for vertical sync. Needs a display: run it as
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/desktop_frame_bench
// (software GL there; a real GPU is far faster). Counters: ms_per_frame, draw_calls (scene and
// UI together, which batching keeps to a handful whatever the object count), objects.
// BM_LevelFrame draws the game's own levels 1 and 6 (terrain, city, HUD) from the level's camera
// with each quality preset (0 low, 1 medium, 2 high), low with one sun cascade (3) and, as the
// baseline, the same frame with the cameras drawing nothing (4: the level's steps, HUD and
// present); at the end a table puts them side by side, with heap allocations per frame.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <map>
#include <ctime>
#include <cstdio>
#include <memory>

#include "BenchWindow.h"
#include "HeapAllocations.h"
#include "content/Content.h"
#include "content/catalog/Worlds.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

namespace {

constexpr int kObjects = 600;

void BuildLevel(eng::World& world) {
  using namespace eng;
  world.system<RenderWorld>().settings.fog = true;
  GameObject& sun = world.CreateObject("Sun");
  sun.transform().SetEulerAngles(Vec3(50, -30, 0));
  sun.AddComponent<Light>().type = LightType::Directional;
  auto ground = std::make_shared<Material>("ground");
  ground->SetColor(Color(0.3f, 0.5f, 0.25f));
  world.CreateObject("Ground").AddComponent<MeshRenderer>(Mesh::Plane(400, 400)).SetSharedMaterial(ground);
  const Mesh shapes[] = {Mesh::Box(Vec3(2)), Mesh::Sphere(2), Mesh::Capsule(0.6f, 2.5f), Mesh::Cylinder(0.8f, 3)};
  for (int i = 0; i < kObjects; ++i) {
    GameObject& o = world.CreateObject("Thing");
    o.transform().SetPosition(Vec3((i % 30) * 6 - 90, 1.5f, (i / 30) * 6 - 20));
    auto paint = std::make_shared<Material>("paint");
    paint->SetColor(Color(0.3f + (i % 7) * 0.1f, 0.4f, 0.8f - (i % 5) * 0.1f));
    o.AddComponent<MeshRenderer>(shapes[i % 4]).SetSharedMaterial(paint);
  }
  for (int i = 0; i < 8; ++i) {
    GameObject& lamp = world.CreateObject("Lamp");
    lamp.transform().SetPosition(Vec3(i * 20 - 80, 4, 10));
    lamp.AddComponent<Light>().range = 15;
  }
  world.CreateObject("Smoke").AddComponent<ParticleSystem>().rateOverTime = 50;
  GameObject& eye = world.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition(Vec3(0, 25, -50));
  eye.transform().SetEulerAngles(Vec3(25, 0, 0));
  eye.AddComponent<Camera>();

  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  for (int i = 0; i < 10; ++i) {
    GameObject& label = world.CreateObject("Label", &canvas.transform());
    auto& rect = label.AddComponent<RectTransform>();
    rect.SetAnchors(Vec2(0, 1));
    rect.anchoredPosition = Vec2(120, -30 - i * 40.0f);
    rect.sizeDelta = Vec2(220, 36);
    label.AddComponent<Image>().color = Color(0, 0, 0, 0.4f);
    GameObject& text = world.CreateObject("Text", &label.transform());
    text.AddComponent<RectTransform>().SetAnchors(Vec2(0), Vec2(1));
    text.GetComponent<RectTransform>()->sizeDelta = Vec2(0);
    auto& t = text.AddComponent<Text>();
    t.text = "得分 " + std::to_string(i * 100);
    t.fontSize = 24;
  }
}

void BM_WindowedFrame(benchmark::State& state) {
  eng::World world;
  const std::unique_ptr<eng::DesktopRuntime> runtime = bench::OpenWindow(world, state);
  if (!runtime) return;
  BuildLevel(world);
  for (int i = 0; i < 5; ++i) world.Step(1.0 / 60);  // shaders, atlas and meshes settle
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begin = Clock::now();
  for (auto _ : state) {
    runtime->ProcessEvents();
    world.Step(1.0 / 60);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  state.counters["ms_per_frame"] = state.iterations() ? seconds / static_cast<double>(state.iterations()) * 1e3 : 0;
  state.counters["draw_calls"] = bench::LastFrameDrawCalls(*runtime);
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What each level frame case measured, for the table printed at the end.
struct Figures {
  bool ran = false;
  double msPerFrame = 0;
  double cpuMsPerFrame = 0;
  double allocsPerFrame = 0;
  int drawCalls = 0;
};
constexpr int kPresetCases = 5;  // low, medium, high, low with one sun cascade, HUD only
std::map<int, std::array<Figures, kPresetCases>> g_levels;

// The candidate for a shadowed low preset: low's view, one cascade of 1024 texels over 120 m,
// filtered by the hardware's 2 x 2 comparison only.
eng::RenderQuality LowWithOneCascade() {
  eng::RenderQuality quality = content::catalog::QualityPresets()[0];
  quality.name = "low, one sun cascade";
  quality.shadowMapSize = 1024;
  quality.shadowCascades = 1;
  quality.shadowDistance = 120;
  quality.shadowFilterTaps = 1;
  return quality;
}

// Case 4, the baseline: the same level stepped and its HUD drawn, every camera drawing nothing,
// so what the world's drawing costs is the rest.
void DrawNothingThroughTheCameras(eng::World& world) {
  for (eng::Camera* camera : eng::Camera::allCameras(world)) {
    camera->cullingMask = 0;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
  }
}

void BM_LevelFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const int preset = static_cast<int>(state.range(1));
  const eng::RenderQuality quality = preset == 3   ? LowWithOneCascade()
                                     : preset == 4 ? content::catalog::QualityPresets()[0]
                                                   : content::catalog::QualityPresets()[static_cast<size_t>(preset)];
  eng::World world;
  const std::unique_ptr<eng::DesktopRuntime> runtime = bench::OpenWindow(world, state);
  if (!runtime) return;
  content::RegisterContent(world);
  game::GameManager::Instance().CurrentLevel = level;
  world.LoadSceneImmediately(0);
  world.LoadSceneImmediately(world.sceneRegistry().IndexOf("GamePlay"));
  world.system<eng::RenderWorld>().quality = quality;
  if (preset == 4) DrawNothingThroughTheCameras(world);
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);  // the level starts, meshes upload, shaders build
  if (preset == 4) DrawNothingThroughTheCameras(world);  // and those the level made as it started
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begin = Clock::now();
  const double cpuBegin = ProcessCpuSeconds();
  const long long allocsBegin = bench::HeapAllocations();
  for (auto _ : state) {
    runtime->ProcessEvents();
    world.Step(1.0 / 60);
  }
  const long long allocs = bench::HeapAllocations() - allocsBegin;
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const double frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  Figures f;
  f.ran = true;
  f.msPerFrame = seconds / frames * 1e3;
  // The software rasteriser's threads included: the work a frame takes whatever else the machine runs.
  f.cpuMsPerFrame = (ProcessCpuSeconds() - cpuBegin) / frames * 1e3;
  f.allocsPerFrame = static_cast<double>(allocs) / frames;
  f.drawCalls = bench::LastFrameDrawCalls(*runtime);
  // With --benchmark_repetitions the table keeps each case's fastest run: on a shared machine the
  // slower ones measure the neighbours. The short runs the library makes to choose an iteration
  // count are left out (a handful of frames).
  Figures& kept = g_levels[level][static_cast<size_t>(preset)];
  if (seconds >= 1.0 && (!kept.ran || f.msPerFrame < kept.msPerFrame)) kept = f;
  state.counters["ms_per_frame"] = f.msPerFrame;
  state.counters["cpu_ms_per_frame"] = f.cpuMsPerFrame;
  state.counters["allocs_per_frame"] = f.allocsPerFrame;
  state.counters["draw_calls"] = f.drawCalls;
  state.SetLabel(std::string("level ") + std::to_string(level) + ", " + (preset == 4 ? "HUD only" : quality.name));
}
BENCHMARK(BM_LevelFrame)
    ->ArgsProduct({{1, 6}, {4, 0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

void PrintTable() {
  if (g_levels.empty()) return;
  static const char* const kNames[kPresetCases] = {"low", "medium", "high", "low, one sun cascade", "HUD only (baseline)"};
  std::printf("\nLevel frames at 1280 x 720 (each case's fastest run)\n%-7s %-22s %12s %16s %16s %10s\n", "level", "preset", "ms per frame", "CPU ms per frame",
              "allocs per frame", "draw calls");
  for (const auto& [level, cases] : g_levels) {
    for (int preset : {4, 0, 1, 2, 3}) {
      const Figures& f = cases[static_cast<size_t>(preset)];
      if (!f.ran) continue;
      std::printf("%-7d %-22s %12.1f %16.1f %16.2f %10d\n", level, kNames[preset], f.msPerFrame, f.cpuMsPerFrame,
                  f.allocsPerFrame, f.drawCalls);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable();
  return 0;
}
