#pragma once
// The persistent data directory: where the progress file and the preferences store live.
// Default: $XDG_DATA_HOME/skypatrol, else $HOME/.local/share/skypatrol, else ./data.
// The command line's --data-dir sets an override. The directory is created on first use.

#include <filesystem>

namespace eng {

class DataDirectory {
 public:
  // The directory, created if missing (a creation failure is logged; the path is still returned).
  static std::filesystem::path Path();
  static void SetOverride(std::filesystem::path directory);
  static void ClearOverride();
  // The platform default, without any override and without creating it.
  static std::filesystem::path PlatformDefault();
};

}  // namespace eng
