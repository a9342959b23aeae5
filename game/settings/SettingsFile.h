#pragma once
// The settings file "settings.json" in the user's configuration directory (ConfigDirectory.h).
// Saved atomically (temporary file, flush, rename), so a crash leaves the old file or the new one.
// A damaged file (not JSON, too big, a value of the wrong type or out of range) is kept aside as a
// backup (FileBackup.h), replaced by the defaults and reported in one warning line.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "game/settings/PlayerSettings.h"

namespace game {

class SettingsFile {
 public:
  static constexpr std::string_view kFileName = "settings.json";
  static constexpr size_t kMaxBytes = 64 * 1024;  // a real file is a few hundred bytes

  static std::filesystem::path Path();
  // The stored settings on top of `defaults`; `defaults` when there is no file, or when it cannot
  // be read right now (an error line; the file is left as it is).
  static PlayerSettings Load(const PlayerSettings& defaults, std::span<const std::string> qualities);
  // False (with a warning line) when the file cannot be written; the old file stays as it was.
  static bool Save(const PlayerSettings& settings);
};

}  // namespace game
