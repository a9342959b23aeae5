#pragma once
// The download cache of content packs: one file per location and version under "pack-cache" in
// the data directory, named by a digest of the location (so no location can name a path outside
// the cache). Entries are whole pack files, checked again whenever they are used.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

class ContentPackCache {
 public:
  // The cache directory (created when missing).
  static std::filesystem::path Directory();
  // True when the cache directory exists and can be used.
  static bool ready();
  static std::filesystem::path EntryPath(const std::string& location, uint32_t version);

  static std::optional<std::string> Read(const std::string& location, uint32_t version);
  static bool Store(const std::string& location, uint32_t version, const std::string& bytes);
  static void Drop(const std::string& location, uint32_t version);
};

}  // namespace eng
