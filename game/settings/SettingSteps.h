#pragma once
// What one press on the settings screen does to a setting, and how the screen shows its value.
// Choices (resolution, quality) step through their lists and wrap around, switches flip, volumes
// move by kVolumeStep within 0..100.

#include <span>
#include <string>

#include "game/settings/PlayerSettings.h"

namespace game {

enum class Setting { Resolution, Fullscreen, VSync, Quality, MasterVolume, MusicVolume, EffectsVolume, Controls, InvertPitch };
inline constexpr int kSettingCount = 9;

struct Resolution {
  int width, height;
};
// The window sizes the screen offers, smallest first (a file may hold any other size in range).
std::span<const Resolution> OfferedResolutions();
inline constexpr int kVolumeStep = 10;

// Changes `setting` in `settings` one step towards `direction` (+1 next / louder, -1 previous /
// quieter; a switch flips either way). `qualities` are the preset names, low to high.
void StepSetting(PlayerSettings& settings, Setting setting, int direction, std::span<const std::string> qualities);

// The value as the screen shows it: "1280 × 720", "开" / "关", "低" / "中" / "高", "80%", "键盘".
std::string SettingText(const PlayerSettings& settings, Setting setting);

// A volume setting's share of its range 0..1; -1 for the other settings.
float VolumeShare(const PlayerSettings& settings, Setting setting);

}  // namespace game
