/*
 * Maps a location and version to one file in the cache directory and reads, replaces or deletes it
 * there. All three go through EntryPath, which calls Directory and so tries to create the folder
 * each time.
 */
#include "engine/packs/ContentPackCache.h"

#include <system_error>

#include "engine/services/DataDirectory.h"
#include "engine/services/Files.h"
#include "engine/services/Sha256.h"

namespace eng {

std::filesystem::path ContentPackCache::Directory() {
  const std::filesystem::path directory = DataDirectory::Path() / "pack-cache";
  std::error_code ignored;
  // The error code overload does not throw; a failure shows up in ready().
  std::filesystem::create_directories(directory, ignored);
  return directory;
}

bool ContentPackCache::ready() {
  std::error_code error;
  return std::filesystem::is_directory(Directory(), error);
}

std::filesystem::path ContentPackCache::EntryPath(const std::string& location, uint32_t version) {
  // The first 32 digits of the digest give a fixed-length name, and the suffix keeps versions
  // apart: version 3 ends in "-v3.pack".
  return Directory() / (Sha256Hex(location).substr(0, 32) + "-v" + std::to_string(version) + ".pack");
}

std::optional<std::string> ContentPackCache::Read(const std::string& location, uint32_t version) {
  return files::ReadAll(EntryPath(location, version));
}

bool ContentPackCache::Store(const std::string& location, uint32_t version, const std::string& bytes) {
  return files::WriteAtomic(EntryPath(location, version), bytes);
}

void ContentPackCache::Drop(const std::string& location, uint32_t version) { files::Delete(EntryPath(location, version)); }

}  // namespace eng
