#pragma once
// Keeps the bytes of a damaged or edited file (the progress file, the settings file) before a reset
// replaces it, beside it as "NAME.bak-<UTC timestamp>" ("SavedGame.json.bak-20261224T080613Z"), so
// that a reset can be undone by hand. Only the newest kKept backups of a file stay; older ones are
// removed.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class FileBackup {
 public:
  static constexpr int kKept = 3;

  // Writes `bytes` next to `file` under a new backup name and prunes the oldest ones.
  // The backup's path, or nullopt (with an error line) when it could not be written.
  static std::optional<std::filesystem::path> Keep(const std::filesystem::path& file, std::string_view bytes);

  // The timestamp part of a new backup's name: now in UTC; a run that fixes the clock (--today)
  // uses that moment as it stands, so its log repeats exactly.
  static std::string Timestamp();
};

}  // namespace eng
