#include "engine/services/FileBackup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include "engine/services/Files.h"
#include "engine/services/LocalClock.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string Stamp(int year, int month, int day, int hour, int minute, int second) {
  char text[72];  // room for any six ints, so nothing is ever cut
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", year, month, day, hour, minute, second);
  return text;
}

// A backup's name split into what orders it: the timestamp, then the number that tells apart
// backups made within the same second ("...Z-2").
struct BackupName {
  fs::path path;
  std::string stamp;
  int sequence = 1;

  bool operator<(const BackupName& other) const {
    // The sequence is compared as a number; as text, 10 would sort before 2.
    return stamp != other.stamp ? stamp < other.stamp : sequence < other.sequence;
  }
};

std::string Prefix(const fs::path& file) { return file.filename().string() + ".bak-"; }

std::optional<BackupName> ParseBackup(const fs::path& path, const std::string& prefix) {
  const std::string name = path.filename().string();
  if (!name.starts_with(prefix)) return std::nullopt;
  BackupName parsed{path, name.substr(prefix.size())};
  // "20261224T080613Z-2" becomes that stamp with sequence 2. A name without a dash keeps sequence
  // 1.
  if (const size_t dash = parsed.stamp.find('-'); dash != std::string::npos) {
    try {
      parsed.sequence = std::stoi(parsed.stamp.substr(dash + 1));
    } catch (const std::exception&) {
      return std::nullopt;  // not one of ours
    }
    parsed.stamp.erase(dash);
  }
  return parsed;
}

// Every backup of `file` in its folder, oldest first.
std::vector<BackupName> ExistingBackups(const fs::path& file) {
  std::vector<BackupName> found;
  const std::string prefix = Prefix(file);
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
    if (auto backup = ParseBackup(entry.path(), prefix)) found.push_back(*backup);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A name not taken yet for a backup made now.
fs::path NewBackupPath(const fs::path& file) {
  const fs::path first = file.parent_path() / (Prefix(file) + FileBackup::Timestamp());
  fs::path candidate = first;
  // Starts at 2 because the name without a number already counts as sequence 1.
  for (int sequence = 2; files::Exists(candidate); ++sequence) {
    candidate = first.string() + "-" + std::to_string(sequence);
  }
  return candidate;
}

void RemoveAllButNewest(const fs::path& file, int kept) {
  std::vector<BackupName> backups = ExistingBackups(file);
  // The sizes are unsigned, so the subtraction needs its guard: 2 backups with 3 kept would wrap
  // to a huge count. With 5 backups the surplus is 2, and the first two in order go.
  const size_t surplus = backups.size() > static_cast<size_t>(kept) ? backups.size() - static_cast<size_t>(kept) : 0;
  for (size_t i = 0; i < surplus; ++i) files::Delete(backups[i].path);
}

}  // namespace

std::string FileBackup::Timestamp() {
  if (LocalClock::IsFixed()) {
    const LocalDateTime fixed = LocalClock::Now();
    return Stamp(fixed.date.year, fixed.date.month, fixed.date.day, fixed.hour, fixed.minute, fixed.second);
  }
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
  return Stamp(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::optional<fs::path> FileBackup::Keep(const fs::path& file, std::string_view bytes) {
  const fs::path backup = NewBackupPath(file);
  if (!files::WriteAtomic(backup, bytes)) {
    Log::Error("Could not keep a copy of " + file.filename().string() + " as " + backup.string());
    return std::nullopt;
  }
  RemoveAllButNewest(file, kKept);
  return backup;
}

}  // namespace eng
