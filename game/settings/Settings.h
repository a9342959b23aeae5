#pragma once
// The player's settings for this run: read from the settings file at start, changed by the
// settings screen (each change saved at once and applied) and by the player's hand on the window
// (F11, its edges: saved once it settles), and applied to the world: window size
// and mode, vertical sync, the renderer's quality preset, the sound buses' volumes, the control
// scheme and the eagle's pitch. Kept in the run state; the snapshot reports them as "settings".

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/render/RenderQuality.h"
#include "game/settings/PlayerSettings.h"

namespace eng {
class World;
}

namespace game {

class Settings {
 public:
  // The quality presets the game offers, low to high, and the name of a fresh install's one. The
  // content sets them before Load; the file may only name one of them.
  static void SetQualityPresets(std::span<const eng::RenderQuality> presets, std::string_view defaultName);
  static std::span<const eng::RenderQuality> QualityPresets();

  // Reads the settings file and applies everything but the window, which the program opens with
  // `Current()`. Starts the snapshot's "settings".
  static void Load(eng::World& world);
  static const PlayerSettings& Current();
  // The defaults of a fresh install (with the content's default quality).
  static PlayerSettings Defaults();

  // A preset for this run only (the command line's --quality): applied now and kept out of the
  // file, until the player picks a preset on the screen. False when no preset has that name.
  static bool OverrideQuality(eng::World& world, std::string_view name);
  // The preset in use: the override, else the stored one.
  static const std::string& QualityInUse();

  // Changes the settings through `change`, then saves and applies what changed.
  static void Change(eng::World& world, const std::function<void(PlayerSettings&)>& change);

  // The window as the player changed it by hand, from `before` to `now` (WindowFollower.h): what
  // changed (the mode, the size) is taken at once, the size brought into the settings' range, and
  // saved once the window has kept still for kWindowSettleSeconds of real time, or at the end of
  // the run (SaveUnsaved). A window that already matches the settings changes nothing.
  static void FollowWindow(eng::World& world, const eng::WindowMode& before, const eng::WindowMode& now);
  static constexpr double kWindowSettleSeconds = 0.5;
  // Saves what FollowWindow took once it has settled (called every frame).
  static void SaveSettledWindow(const eng::World& world);
  // Saves what is not saved yet, at once (the end of a run).
  static void SaveUnsaved();
  // Counts every change of the settings, so that whoever shows them sees when to show them again.
  static int revision();

  // Whether the settings screen is open (the snapshot's "panelShown").
  static void SetPanelShown(bool shown);
  static bool panelShown();
};

}  // namespace game
