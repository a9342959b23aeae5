/*
 * Reads and writes the single-file pack format, with the checks that stand between raw bytes and a
 * usable ContentPack. ReadContentPack moves one offset forward through the magic line, the length
 * line, the manifest and the file bytes. ReadEntries turns the manifest into checked entries, and
 * their sizes must match the remaining bytes before a file is cut out. The first broken rule ends
 * the read through Refuse, so a result holds either a whole pack or an error. WriteContentPack
 * produces the same layout but runs none of these checks.
 */
#include "engine/packs/ContentPack.h"

#include <cctype>
#include <charconv>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/services/Json.h"
#include "engine/services/Sha256.h"

namespace eng {
namespace {

constexpr std::string_view kMagicLine = "SKYPACK 1\n";

ContentPackReadResult Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

bool IsLowerHex(std::string_view text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The manifest's length line; nullopt unless it is 1 to 9 digits and a newline.
std::optional<size_t> ReadLengthLine(std::string_view bytes, size_t& offset) {
  const size_t newline = bytes.find('\n', offset);
  // Nine digits at most keep the value below 1,000,000,000, so the conversion below cannot
  // overflow.
  if (newline == std::string_view::npos || newline == offset || newline - offset > 9) return std::nullopt;
  size_t length = 0;
  const char* first = bytes.data() + offset;
  const char* last = bytes.data() + newline;
  const auto [end, ec] = std::from_chars(first, last, length);
  // from_chars stops at the first character that is not a digit, so the line is a plain number
  // only if it stopped at the newline. "812" gives 812, while "81x" or a line ending in a carriage
  // return is refused. The offset moves only after this check.
  if (ec != std::errc() || end != last) return std::nullopt;
  offset = newline + 1;
  return length;
}

struct ManifestEntry {
  std::string path;
  size_t size = 0;
  std::string sha256;
};

// The manifest's file entries, or an error.
std::optional<std::vector<ManifestEntry>> ReadEntries(const nlohmann::json& files, const ContentPackLimits& limits,
                                                      std::string& error) {
  if (!files.is_array()) {
    error = "the manifest's \"files\" is not a list";
    return std::nullopt;
  }
  // Checked before the loop, so an oversized list costs no per-entry work.
  if (files.size() > limits.maxFiles) {
    error = "the manifest lists " + std::to_string(files.size()) + " files (at most " + std::to_string(limits.maxFiles) + ")";
    return std::nullopt;
  }
  std::vector<ManifestEntry> entries;
  std::set<std::string> seen;
  for (const nlohmann::json& file : files) {
    const auto path = file.find("path");
    const auto size = file.find("size");
    const auto sha = file.find("sha256");
    // Looking up a key in a value that is not an object gives end(), and each end() test comes
    // before its iterator is used, so an entry such as 5 or "x" ends up here too. A size of -1 or
    // 12.0 is refused; 0 is allowed and means an empty file.
    if (!file.is_object() || path == file.end() || !path->is_string() || size == file.end() ||
        !size->is_number_unsigned() || sha == file.end() || !sha->is_string()) {
      error = "a manifest entry needs a text \"path\", a whole \"size\" and a text \"sha256\"";
      return std::nullopt;
    }
    ManifestEntry entry{path->get<std::string>(), size->get<size_t>(), sha->get<std::string>()};
    if (!IsSafePackPath(entry.path)) {
      error = "the path \"" + entry.path + "\" is not a plain path inside the pack";
      return std::nullopt;
    }
    // insert reports false for a path already in the set. ContentPack::File returns the first
    // match, so a second entry with the same path could never be reached. The comparison is
    // case-sensitive: "a.png" and "A.png" are two files.
    if (!seen.insert(entry.path).second) {
      error = "the path \"" + entry.path + "\" is listed twice";
      return std::nullopt;
    }
    // The digest is compared as text later, so letter case matters and just one spelling is
    // accepted. 64 digits are the 32 bytes of a SHA-256.
    if (entry.sha256.size() != 64 || !IsLowerHex(entry.sha256)) {
      error = "the SHA-256 of \"" + entry.path + "\" is not 64 lowercase hexadecimal digits";
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

// A linear scan for an exact, case-sensitive match. The pointer refers into `files`, so it is
// valid only while the pack lives and that vector is not changed.
const ContentPackFile* ContentPack::File(std::string_view path) const {
  for (const ContentPackFile& file : files) {
    if (file.path == path) return &file;
  }
  return nullptr;
}

bool IsSafePackPath(std::string_view path) {
  if (path.empty() || path.size() > 200 || path.front() == '/') return false;
  size_t start = 0;
  // The loop also runs when start equals the size, which is how a trailing slash is caught: "a/"
  // has size 2, the second round starts at 2 and finds an empty segment. For "ab" the first round
  // ends at 2, start becomes 3 and the loop stops.
  while (start <= path.size()) {
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // hold for bytes above 127. Backslash and colon are not in the list, so Windows separators
      // and drive prefixes are refused here.
      const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == ' ';
      if (!plain) return false;
    }
    start = slash + 1;
  }
  return true;
}

bool IsValidPackName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

ContentPackReadResult ReadContentPack(std::string_view bytes, const ContentPackLimits& limits) {
  // 1. Header and manifest length.
  if (bytes.size() > limits.maxPackBytes) return Refuse("the pack is larger than " + std::to_string(limits.maxPackBytes) + " bytes");
  if (!bytes.starts_with(kMagicLine)) return Refuse("not a content pack (no \"SKYPACK 1\" header)");
  size_t offset = kMagicLine.size();
  const std::optional<size_t> manifestLength = ReadLengthLine(bytes, offset);
  if (!manifestLength) return Refuse("the manifest length line is broken");
  if (*manifestLength > limits.maxManifestBytes) return Refuse("the manifest is too large");
  // The offset is at most the pack's size here, since the length line was found inside it, so the
  // subtraction cannot wrap below zero.
  if (*manifestLength > bytes.size() - offset) return Refuse("the pack is truncated inside its manifest");
  // 2. Manifest.
  const std::optional<nlohmann::json> manifest = ParseJson(bytes.substr(offset, *manifestLength), "a content-pack manifest");
  if (!manifest || !manifest->is_object()) return Refuse("the manifest is not a JSON object");
  offset += *manifestLength;
  const auto name = manifest->find("name");
  if (name == manifest->end() || !name->is_string() || !IsValidPackName(name->get<std::string>())) {
    return Refuse("the manifest's \"name\" must be 1 to 64 letters, digits, '_' or '-'");
  }
  const auto files = manifest->find("files");
  if (files == manifest->end()) return Refuse("the manifest has no \"files\"");
  std::string error;
  const std::optional<std::vector<ManifestEntry>> entries = ReadEntries(*files, limits, error);
  if (!entries) return Refuse(error);
  // 3. Sizes must account for every byte that follows.
  size_t total = 0;
  for (const ManifestEntry& entry : *entries) {
    // Bounding each size by the whole pack keeps a huge value from wrapping the sum round to a
    // matching total. With the default limits the sum is at most 256 times 64 MiB, or 16 GiB,
    // which a 64-bit size_t holds.
    if (entry.size > bytes.size()) return Refuse("the pack is truncated: \"" + entry.path + "\" is missing bytes");
    total += entry.size;
  }
  const size_t present = bytes.size() - offset;
  if (total > present) return Refuse("the pack is truncated: its files need " + std::to_string(total) + " bytes, " + std::to_string(present) + " are there");
  // The sum must match exactly. With 100 bytes present, sizes 60 and 40 pass, 60 and 50 are
  // truncated, and 60 and 30 leave 10 unlisted bytes.
  if (total < present) return Refuse("the pack has " + std::to_string(present - total) + " bytes its manifest does not list");
  // 4. Every file's digest, before anything is handed out.
  ContentPack pack;
  pack.name = name->get<std::string>();
  for (const ManifestEntry& entry : *entries) {
    // Since the sizes add up to the bytes present, each slice has its full length and the last one
    // ends at the end of the pack. The slice is a view into the caller's bytes; it is copied into
    // the pack once its digest matches, so the pack does not depend on that buffer. A mismatch
    // drops the files already copied.
    const std::string_view data = bytes.substr(offset, entry.size);
    offset += entry.size;
    if (Sha256Hex(data) != entry.sha256) return Refuse("\"" + entry.path + "\" does not match its SHA-256 (damaged or tampered)");
    pack.files.push_back({entry.path, std::string(data)});
  }
  return {std::move(pack), ""};
}

// The manifest and the bytes are both written in the order of `files`, which is what lets the
// reader find each file by adding up sizes. The caller must pass a name, paths and sizes that
// ReadContentPack accepts.
std::string WriteContentPack(const std::string& name, const std::vector<ContentPackFile>& files) {
  nlohmann::ordered_json manifest;
  manifest["name"] = name;
  manifest["files"] = nlohmann::ordered_json::array();
  for (const ContentPackFile& file : files) {
    manifest["files"].push_back({{"path", file.path}, {"size", file.bytes.size()}, {"sha256", Sha256Hex(file.bytes)}});
  }
  const std::string manifestText = manifest.dump();
  std::string out(kMagicLine);
  // The length counts the bytes of the dumped text, not its characters, so the text must be
  // appended exactly as measured.
  out += std::to_string(manifestText.size()) + "\n" + manifestText;
  for (const ContentPackFile& file : files) out += file.bytes;
  return out;
}

}  // namespace eng
