#pragma once
// What the player sets on the settings screen, with the defaults of a fresh install, and its JSON
// form (the settings file). Reading is strict: a value of the wrong type or out of its range
// refuses the whole text (the caller resets to the defaults); unknown keys are ignored and a
// missing key keeps its default.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/JsonFwd.h"

namespace game {

enum class ControlScheme { Keyboard, OnScreen };

struct PlayerSettings {
  // The window, in screen pixels (headless runs keep these but have no window).
  int width = 1280;            // kMinWidth..kMaxWidth
  int height = 720;            // kMinHeight..kMaxHeight
  bool fullscreen = false;
  bool vsync = true;           // wait for the screen's refresh
  std::string quality = "low"; // a quality preset's name (the catalogue's presets; default its default)
  // Volumes in percent, 0..100.
  int masterVolume = 100;
  int musicVolume = 100;
  int effectsVolume = 100;
  ControlScheme controls = ControlScheme::Keyboard;  // on-screen: the sticks and held buttons show
  bool invertPitch = false;    // the eagle tilts back on "forward" and forward on "back"

  static constexpr int kMinWidth = 640, kMaxWidth = 7680;
  static constexpr int kMinHeight = 360, kMaxHeight = 4320;
  static constexpr int kMaxVolume = 100;

  bool operator==(const PlayerSettings&) const = default;
};

// The file's names of the schemes: "keyboard", "onScreen".
std::string_view ControlSchemeName(ControlScheme scheme);

// The settings as the file holds them, keys in the order above.
eng::OrderedJson SettingsToJson(const PlayerSettings& settings);

// The settings `json` describes on top of `defaults`, or the reason it is refused ("\"width\" is
// a string (\"big\"), not a whole number"). `qualities` are the preset names a file may name.
struct SettingsReadResult {
  std::optional<PlayerSettings> settings;
  std::string error;
};
SettingsReadResult SettingsFromJson(const eng::OrderedJson& json, const PlayerSettings& defaults,
                                    std::span<const std::string> qualities);

}  // namespace game
