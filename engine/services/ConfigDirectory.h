#pragma once
// The user's configuration directory: where the settings file lives.
// Default: $XDG_CONFIG_HOME/skypatrol, else $HOME/.config/skypatrol, else ./config.
// The program points it at --data-dir when one is given, so that a run with its own data directory
// (every test) never reads or writes the player's own settings. Created on first use.

#include <filesystem>

namespace eng {

class ConfigDirectory {
 public:
  // The directory, created if missing (a creation failure is logged; the path is still returned).
  static std::filesystem::path Path();
  static void SetOverride(std::filesystem::path directory);
  static void ClearOverride();
  // The platform default, without any override and without creating it.
  static std::filesystem::path PlatformDefault();
};

}  // namespace eng
