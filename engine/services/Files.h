#pragma once
// Whole-file reading, writing and deletion. Writes replace the target atomically so that a crash
// mid-write leaves either the old or the new content, never a torn file. Failures are logged and
// reported through the return value; nothing throws.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::files {

// The whole file as bytes, or nullopt when it cannot be read (missing files are not logged).
std::optional<std::string> ReadAll(const std::filesystem::path& file);
// Writes a temporary file next to `file`, flushes it to disk, renames it over `file` and flushes
// the directory. On failure: logs an error, removes the temporary file, keeps the old file.
bool WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
// True when the file is gone afterwards (deleting a missing file succeeds).
bool Delete(const std::filesystem::path& file);
bool Exists(const std::filesystem::path& file);
// Removes the temporary files that WriteAtomic left in `directory` when its process was killed
// mid-write ("NAME.tmp-PID-N" whose process no longer runs), with one information line naming
// how many. Returns the number removed.
int RemoveStaleTemporaries(const std::filesystem::path& directory);

}  // namespace eng::files
