/*
 * Carries out one press on a setting and produces the text and bar share that show it. StepSetting
 * changes only the struct it is given; saving and applying are left to the caller. Volume sorts
 * the three volume settings from the rest for both SettingText and VolumeShare, while the two
 * lists share Wrapped for going round their ends.
 */
#include "game/settings/SettingSteps.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

// Rising widths make +1 mean larger; a further step from 2560 × 1440 wraps to 1024 × 576.
constexpr Resolution kResolutions[] = {{1024, 576}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}};

// Steps `index` of a list of `count` by `direction`, wrapping around at both ends.
int Wrapped(int index, int direction, int count) { return ((index + direction) % count + count) % count; }

// The offered size closest in width to the window's (a size from the file need not be offered).
int NearestResolution(const PlayerSettings& s) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(std::size(kResolutions)); ++i) {
    // The strict comparison keeps the earlier entry on a tie: a width of 1152 is 128 away from
    // both 1024 and 1280 and gives 1024.
    if (std::abs(kResolutions[i].width - s.width) < std::abs(kResolutions[best].width - s.width)) best = i;
  }
  return best;
}

void StepResolution(PlayerSettings& s, int direction) {
  const int count = static_cast<int>(std::size(kResolutions));
  int index = NearestResolution(s);
  // Height counts here though the search ignores it: 1280 × 800 is not offered, so a press in
  // either direction gives 1280 × 720.
  const bool offered = kResolutions[index].width == s.width && kResolutions[index].height == s.height;
  // From a size that is not offered, the first step lands on the nearest offered one.
  if (offered) index = Wrapped(index, direction, count);
  s.width = kResolutions[index].width;
  s.height = kResolutions[index].height;
}

void StepQuality(PlayerSettings& s, int direction, std::span<const std::string> qualities) {
  // Wrapped divides by the count, so an empty list must stop here.
  if (qualities.empty()) return;
  const auto at = std::find(qualities.begin(), qualities.end(), s.quality);
  // An unknown name counts as the first preset, so +1 leads to the second one and -1 to the last.
  const int index = at == qualities.end() ? 0 : static_cast<int>(at - qualities.begin());
  s.quality = qualities[static_cast<size_t>(Wrapped(index, direction, static_cast<int>(qualities.size())))];
}

void StepVolume(int& percent, int direction) {
  // A volume off the tens keeps its offset until it meets an end: 95 goes up to 100, then down to
  // 90.
  percent = std::clamp(percent + (direction < 0 ? -kVolumeStep : kVolumeStep), 0, PlayerSettings::kMaxVolume);
}

const char* OnOff(bool on) { return on ? "开" : "关"; }

std::string QualityText(const std::string& name) {
  if (name == "low") return "低";
  if (name == "medium") return "中";
  if (name == "high") return "高";
  return name;
}

// The pointer leads into `s`, so it is valid only as long as `s` is.
const int* Volume(const PlayerSettings& s, Setting setting) {
  switch (setting) {
    case Setting::MasterVolume: return &s.masterVolume;
    case Setting::MusicVolume: return &s.musicVolume;
    case Setting::EffectsVolume: return &s.effectsVolume;
    default: return nullptr;
  }
}

}  // namespace

std::span<const Resolution> OfferedResolutions() { return kResolutions; }

void StepSetting(PlayerSettings& s, Setting setting, int direction, std::span<const std::string> qualities) {
  switch (setting) {
    case Setting::Resolution: return StepResolution(s, direction);
    case Setting::Fullscreen: s.fullscreen = !s.fullscreen; return;
    case Setting::VSync: s.vsync = !s.vsync; return;
    case Setting::Quality: return StepQuality(s, direction, qualities);
    case Setting::MasterVolume: return StepVolume(s.masterVolume, direction);
    case Setting::MusicVolume: return StepVolume(s.musicVolume, direction);
    case Setting::EffectsVolume: return StepVolume(s.effectsVolume, direction);
    case Setting::Controls:
      s.controls = s.controls == ControlScheme::Keyboard ? ControlScheme::OnScreen : ControlScheme::Keyboard;
      return;
    case Setting::InvertPitch: s.invertPitch = !s.invertPitch; return;
  }
}

std::string SettingText(const PlayerSettings& s, Setting setting) {
  // Volumes are answered here, so the switch below needs no cases for them.
  if (const int* volume = Volume(s, setting)) return std::to_string(*volume) + "%";
  switch (setting) {
    case Setting::Resolution: return std::to_string(s.width) + " × " + std::to_string(s.height);
    case Setting::Fullscreen: return OnOff(s.fullscreen);
    case Setting::VSync: return OnOff(s.vsync);
    case Setting::Quality: return QualityText(s.quality);
    case Setting::Controls: return s.controls == ControlScheme::Keyboard ? "键盘" : "屏幕按键";
    case Setting::InvertPitch: return OnOff(s.invertPitch);
    default: return "";
  }
}

float VolumeShare(const PlayerSettings& s, Setting setting) {
  const int* volume = Volume(s, setting);
  // The cast comes before the division, as whole-number division would turn 80 / 100 into 0
  // instead of 0.8.
  return volume ? static_cast<float>(*volume) / PlayerSettings::kMaxVolume : -1.0f;
}

}  // namespace game
