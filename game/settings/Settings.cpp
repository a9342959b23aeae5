#include "game/settings/Settings.h"

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/RunState.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Log.h"
#include "game/settings/ControlSettings.h"
#include "game/settings/SettingsFile.h"

namespace game {
namespace {

struct SettingsState {
  PlayerSettings current;
  std::vector<eng::RenderQuality> presets;
  std::vector<std::string> qualityNames;
  std::string defaultQuality = PlayerSettings{}.quality;
  std::optional<std::string> qualityOverride;  // --quality, until the player picks one
  bool panelShown = false;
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
  SettingsFile::Save(state.current);
  if (WindowChanged(before, state.current)) ApplyWindow(world, state.current);
  ApplyToWorld(world, state.current);
}

void Settings::SetPanelShown(bool shown) { State().panelShown = shown; }
bool Settings::panelShown() { return State().panelShown; }

}  // namespace game
