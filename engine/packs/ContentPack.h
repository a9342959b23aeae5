#pragma once
// A content pack: named files the game can register (scenes described as data, pictures, ...),
// carried in one file of our own format and checked file by file before anything uses it.
//
// Format, all in one file:
//   SKYPACK 1\n                 the magic line and format version
//   <N>\n                       the manifest's length in bytes, in decimal
//   <manifest>                  N bytes of JSON: {"name": "sample", "files": [
//                                 {"path": "scenes/BonusCanyon.json", "size": 812, "sha256": "<64 hex>"}, ...]}
//   <file bytes>                the files' bytes one after another, in manifest order, nothing after
//
// A pack is data only: nothing in it is ever executed, and its files are never written out one
// by one (paths are names inside the pack). Reading refuses a pack with a wrong header, a
// manifest that does not parse, a path that is absolute or climbs out ("..", "\", ":"), a path
// named twice, sizes that do not add up to the bytes present (a truncated pack), or a file whose
// SHA-256 differs from the manifest's (a damaged or tampered one).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ContentPackFile {
  std::string path;   // "scenes/BonusCanyon.json": '/'-separated, relative, inside the pack
  std::string bytes;
};

struct ContentPackLimits {
  size_t maxManifestBytes = size_t{1} << 20;
  size_t maxFiles = 256;
  size_t maxPackBytes = size_t{64} << 20;
};

class ContentPack {
 public:
  std::string name;
  std::vector<ContentPackFile> files;  // manifest order

  // The file at `path`, or null.
  const ContentPackFile* File(std::string_view path) const;
};

struct ContentPackReadResult {
  std::optional<ContentPack> pack;  // set when the pack is sound
  std::string error;                // why it was refused otherwise
};

ContentPackReadResult ReadContentPack(std::string_view bytes, const ContentPackLimits& limits = {});
// The pack file for `files` (used by the pack tool and by tests). Paths must be safe.
std::string WriteContentPack(const std::string& name, const std::vector<ContentPackFile>& files);

// True for a relative '/'-separated path of letters, digits, '.', '_', '-' and ' ', without empty,
// "." or ".." segments.
bool IsSafePackPath(std::string_view path);
// True for 1 to 64 letters, digits, '_' and '-'.
bool IsValidPackName(std::string_view name);

}  // namespace eng
