#include "game/settings/Settings.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/RunState.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Log.h"
#include "game/settings/ControlSettings.h"
#include "game/settings/SettingsFile.h"
#include "game/settings/WindowFollower.h"

namespace game {
namespace {

struct SettingsState {
  PlayerSettings current;
  std::vector<eng::RenderQuality> presets;
  std::vector<std::string> qualityNames;
  std::string defaultQuality = PlayerSettings{}.quality;
  std::optional<std::string> qualityOverride;  // --quality, until the player picks one
  bool panelShown = false;
  int revision = 0;
  std::optional<double> windowChangedAt;  // real time of a window change not saved yet
};
SettingsState& State() { return eng::RunState::Current().Get<SettingsState>(); }

const eng::RenderQuality* FindPreset(std::string_view name) {
  for (const eng::RenderQuality& preset : State().presets) {
    if (name == preset.name) return &preset;
  }
  return nullptr;
}

void ApplyWindow(eng::World& world, const PlayerSettings& s) {
  world.app().windowRequest = eng::WindowMode{s.width, s.height, s.fullscreen};
}

void ApplyQuality(eng::World& world) {
  if (const eng::RenderQuality* preset = FindPreset(Settings::QualityInUse())) {
    world.system<eng::RenderWorld>().quality = *preset;
  }
}

void ApplyVolumes(eng::World& world, const PlayerSettings& s) {
  eng::Audio& audio = eng::Audio::Of(world);
  const auto share = [](int percent) { return static_cast<float>(percent) / PlayerSettings::kMaxVolume; };
  audio.volume = share(s.masterVolume);
  audio.SetBusVolume(eng::AudioBus::Music, share(s.musicVolume));
  audio.SetBusVolume(eng::AudioBus::Effects, share(s.effectsVolume));
}

// Everything but the window, which is opened with the settings and changed only when they change.
void ApplyToWorld(eng::World& world, const PlayerSettings& s) {
  world.time().vSyncCount = s.vsync ? 1 : 0;
  ApplyQuality(world);
  ApplyVolumes(world, s);
  ApplyControls(world, s);
}

bool WindowChanged(const PlayerSettings& a, const PlayerSettings& b) {
  return a.width != b.width || a.height != b.height || a.fullscreen != b.fullscreen;
}

void AddReport() {
  eng::StateReport::Add("settings", [] {
    // What the world runs with: the preset (the snapshot's renderQuality names the one drawn), the
    // frame pacing, the drawable size.
    nlohmann::ordered_json applied = nlohmann::ordered_json::object();
    applied["quality"] = Settings::QualityInUse();
    if (eng::World* w = eng::World::Current()) {
      applied["vSyncCount"] = w->time().vSyncCount;
      applied["screen"] = {w->app().screenWidth, w->app().screenHeight};
    }
    return nlohmann::ordered_json{
        {"values", SettingsToJson(Settings::Current())}, {"panelShown", Settings::panelShown()}, {"applied", applied}};
  });
}

}  // namespace

void Settings::SetQualityPresets(std::span<const eng::RenderQuality> presets, std::string_view defaultName) {
  SettingsState& state = State();
  state.presets.assign(presets.begin(), presets.end());
  state.qualityNames.clear();
  for (const eng::RenderQuality& preset : presets) state.qualityNames.emplace_back(preset.name);
  state.defaultQuality = defaultName;
  state.current.quality = state.defaultQuality;
}

std::span<const eng::RenderQuality> Settings::QualityPresets() { return State().presets; }

PlayerSettings Settings::Defaults() {
  PlayerSettings defaults;
  defaults.quality = State().defaultQuality;
  return defaults;
}

void Settings::Load(eng::World& world) {
  SettingsState& state = State();
  state.current = SettingsFile::Load(Defaults(), state.qualityNames);
  ApplyToWorld(world, state.current);
  world.system<WindowFollower>();
  AddReport();
}

const PlayerSettings& Settings::Current() { return State().current; }

bool Settings::OverrideQuality(eng::World& world, std::string_view name) {
  if (!FindPreset(name)) return false;
  State().qualityOverride = std::string(name);
  ApplyQuality(world);
  return true;
}

const std::string& Settings::QualityInUse() {
  const SettingsState& state = State();
  return state.qualityOverride ? *state.qualityOverride : state.current.quality;
}

void Settings::Change(eng::World& world, const std::function<void(PlayerSettings&)>& change) {
  SettingsState& state = State();
  const PlayerSettings before = state.current;
  change(state.current);
  if (state.current == before) return;
  // The player's pick of a preset ends the command line's one.
  if (state.current.quality != before.quality) state.qualityOverride.reset();
  ++state.revision;
  SettingsFile::Save(state.current);
  state.windowChangedAt.reset();  // saved with the rest
  if (WindowChanged(before, state.current)) ApplyWindow(world, state.current);
  ApplyToWorld(world, state.current);
}

void Settings::FollowWindow(eng::World& world, const eng::WindowMode& before, const eng::WindowMode& now) {
  SettingsState& state = State();
  PlayerSettings followed = state.current;
  // Only what the player changed: a size the command line gave this run stays out of the file
  // when the player only flips full screen.
  if (now.fullscreen != before.fullscreen) followed.fullscreen = now.fullscreen;
  if (now.width != before.width || now.height != before.height) {
    // A window dragged smaller than the settings allow keeps the smallest size they do, so that
    // the file stays one the next start reads.
    followed.width = std::clamp(now.width, PlayerSettings::kMinWidth, PlayerSettings::kMaxWidth);
    followed.height = std::clamp(now.height, PlayerSettings::kMinHeight, PlayerSettings::kMaxHeight);
  }
  if (followed == state.current) return;
  state.current = followed;
  ++state.revision;
  state.windowChangedAt = world.time().realtimeSinceStartup;
}

void Settings::SaveSettledWindow(const eng::World& world) {
  const std::optional<double>& changedAt = State().windowChangedAt;
  if (changedAt && world.time().realtimeSinceStartup - *changedAt >= kWindowSettleSeconds) SaveUnsaved();
}

void Settings::SaveUnsaved() {
  SettingsState& state = State();
  if (!state.windowChangedAt) return;
  state.windowChangedAt.reset();
  SettingsFile::Save(state.current);
}

int Settings::revision() { return State().revision; }

void Settings::SetPanelShown(bool shown) { State().panelShown = shown; }
bool Settings::panelShown() { return State().panelShown; }

}  // namespace game
