#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>

#include "app/Channel.h"
#include "app/InterruptSignals.h"
#include "app/ProgramData.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "app/WindowIcon.h"
#include "app/WorldAutomation.h"
#include "content/Content.h"
#include "engine/core/StartupOptions.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/net/HttpDownloads.h"
#include "engine/services/ConfigDirectory.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Json.h"
#include "engine/services/LocalClock.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/flow/GameManager.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/settings/Settings.h"

namespace app {

namespace {

constexpr int kStartUpScene = 0;  // build index of the scene a plain run starts in
constexpr int kFailureExitCode = 1;
constexpr int kBadInputExitCode = 2;
constexpr int kUnsavedProgressExitCode = 3;
// Frame times are binary fractions: 120 frames of 1/60 s must count as 2 seconds.
constexpr double kTimeTolerance = 1e-9;

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

void ReportScriptErrors(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) std::cerr << error << '\n';
}

}  // namespace

int Program::Run() {
  AutomationScript script;
  if (!PrepareScript(script)) return kBadInputExitCode;
  // From here on an interrupted headless run still ends cleanly (a window has its own close).
  if (options_.headless) InterruptSignals::Install();

  // The world first: the run-wide state the options go into belongs to it.
  eng::World world;
  ApplyServices();
  world.app().headless = options_.headless;
  // A headless run must repeat exactly, so its frames wait for the downloads they started.
  world.system<eng::HttpDownloads>().waitForTransfers = options_.headless;
  world.app().screenWidth = options_.width;
  world.app().screenHeight = options_.height;
  content::RegisterContent(world);  // also starts the delivery of the channel's replies
  game::Settings::Load(world);      // after the content, which offers the quality presets
  // --quality holds for this run over the settings' preset, and is not saved.
  if (options_.quality) content::ChooseRenderQuality(world, *options_.quality);

  WorldAutomation automation(world);
  std::vector<std::string> nameErrors;
  for (const ScriptAction& action : script.actions) {
    if (auto problem = automation.Check(action)) {
      nameErrors.push_back("script " + options_.script.string() + " line " + std::to_string(action.line) + ": " +
                           *problem);
    }
  }
  if (!nameErrors.empty()) {
    ReportScriptErrors(nameErrors);
    return kBadInputExitCode;
  }
  const int firstScene = FirstScene(world);
  if (firstScene < 0) return kBadInputExitCode;
  world.system<ScriptRunner>().Play(std::move(script.actions), automation);

  eng::Log::Info(std::string(options_.headless ? "Headless" : "Windowed") + " run, seed " + std::to_string(seed_) +
                 ", channel " + ChannelKindName(options_.channelKind()));

  return options_.headless ? RunHeadless(world, firstScene) : RunWindowed(world, firstScene);
}

bool Program::PrepareScript(AutomationScript& script) {
  if (options_.script.empty()) return true;
  script = AutomationScript::Load(options_.script);
  ReportScriptErrors(script.errors);
  return script.ok();
}

void Program::ApplyServices() {
  if (!options_.dataDir.empty()) {
    eng::DataDirectory::SetOverride(options_.dataDir);
    // A run with a data directory of its own keeps its settings there too: tests never see the
    // player's settings, nor change them.
    eng::ConfigDirectory().SetOverride(options_.dataDir);
  }
  // A run killed mid-save leaves its temporary file behind; nothing else would ever remove it.
  eng::files::RemoveStaleTemporaries(eng::DataDirectory::Path());
  eng::StartupOptions::Current().level = options_.level;
  eng::StartupOptions::Current().scene = options_.scene;
  eng::StartupOptions::Current().debug = options_.debug;
  LocateFiles();
  if (options_.today) eng::LocalClock::SetFixed(*options_.today);
  // The session exists from the start, so that every snapshot reports it.
  game::GameManager& session = game::GameManager::Instance();
  if (options_.level > 0) session.CurrentLevel = options_.level;

  // A window is for playing, so each session differs; headless runs must repeat exactly.
  const uint64_t seed = options_.seed.value_or(options_.headless ? eng::Random::kDefaultSeed : std::random_device{}());
  eng::Random::Game().Seed(seed);

  InstallChannel(options_.channelKind());
  seed_ = seed;
}

void Program::LocateFiles() {
  const ProgramData data = LocateProgramData(RunningExecutable());
  eng::StartupOptions::Current().programData = data.directory;
  eng::StateReport::Add("programData", [data]() -> eng::OrderedJson {
    if (data.directory.empty()) return nullptr;
    return {{"directory", data.directory.string()}, {"version", data.version}};
  });
}

int Program::FirstScene(eng::World& world) const {
  if (options_.scene.empty()) return 0;
  const int index = world.sceneRegistry().IndexOf(options_.scene);
  if (index < 0) {
    std::string known;
    for (int i = 0; i < world.sceneRegistry().count(); ++i) {
      known += (i ? ", " : "") + world.sceneRegistry().At(i)->name;
    }
    std::cerr << "--scene: no scene named " << options_.scene << " (scenes: " << known << ")\n";
  }
  return index;
}

void Program::LoadFirstScene(eng::World& world, int firstScene) {
  if (firstScene > kStartUpScene) {
    // The start-up scene first, as a run from it would: what it makes persistent (the channel
    // receiver) wakes and stays, the rest goes with the scene before its first frame, so its
    // hand-over to build index 1 never runs.
    world.LoadSceneImmediately(kStartUpScene);
  }
  world.LoadSceneImmediately(firstScene);
}

bool Program::TimeIsUp(const eng::World& world) const {
  return options_.seconds && world.time().realtimeSinceStartup + kTimeTolerance >= *options_.seconds;
}

int Program::RunHeadless(eng::World& world, int firstScene) {
  if (!options_.screenshot.empty()) eng::Log::Warning("--screenshot needs a window; this headless run writes none");
  LoadFirstScene(world, firstScene);
  while (!world.app().quitRequested && !TimeIsUp(world) && !InterruptSignals::Received()) world.Step(options_.frameTime);
  const int signal = InterruptSignals::Received();
  if (signal == 0) return Finish(world);
  eng::Log::Warning(std::string("Interrupted by ") + InterruptSignals::Name(signal) + "; the run ends after its frame");
  const int code = Finish(world);
  return code == kFailureExitCode ? code : InterruptSignals::ExitCodeFor(signal);
}

int Program::RunWindowed(eng::World& world, int firstScene) {
  // The player's settings, unless the command line says otherwise for this run.
  const game::PlayerSettings& settings = game::Settings::Current();
  eng::DesktopOptions desktop;
  desktop.width = options_.sizeGiven ? options_.width : settings.width;
  desktop.height = options_.sizeGiven ? options_.height : settings.height;
  desktop.fullscreen = options_.fullscreenGiven ? options_.fullscreen : settings.fullscreen;
  desktop.icon = DrawWindowIcon();
  std::string error;
  const std::unique_ptr<eng::DesktopRuntime> runtime = eng::DesktopRuntime::Create(world, desktop, error);
  if (!runtime) {
    eng::Log::Error(error);
    return kFailureExitCode;
  }

  LoadFirstScene(world, firstScene);
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!world.app().quitRequested && !TimeIsUp(world) && runtime->ProcessEvents()) {
    const Clock::time_point now = Clock::now();
    // A fixed step makes a windowed run as repeatable as a headless one, however slow the
    // machine: the same frames, script times and screenshot.
    world.Step(options_.fixedWindowedFrames ? options_.frameTime : std::chrono::duration<double>(now - last).count());
    last = now;
  }

  const int code = Finish(world);
  if (!options_.screenshot.empty() && !runtime->SaveScreenshot(options_.screenshot)) return kFailureExitCode;
  return code;
}

int Program::Finish(eng::World& world) {
  // A window resized just before the end has not settled yet: its size is kept all the same.
  game::Settings::SaveUnsaved();
  eng::Log::Info("Run ended after " + std::to_string(world.time().frameCount) + " frames, " +
                 Seconds(world.time().realtimeSinceStartup) + " s of real time");
  const bool dumped = options_.dumpState.empty() || WriteStateDump(world, options_.dumpState);
  std::fflush(stdout);
  if (!dumped) return kFailureExitCode;
  const int code = world.app().quitRequested ? world.app().exitCode : 0;
  // A run that looks fine must not hide that its progress is not on disk.
  if (code == 0 && game::Nimbo_SaveLoad::ProgressUnsaved()) return kUnsavedProgressExitCode;
  return code;
}

}  // namespace app
