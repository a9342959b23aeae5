// Builds a content pack from a folder: every regular file below it, by its path relative to the
// folder, in path order (so the same folder always gives the same pack).
//
//   skypatrol_pack FOLDER OUT.pack [NAME]      NAME defaults to the folder's name
//
// Paths that a pack may not carry (see engine/packs/ContentPack.h) stop the tool with an error.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/packs/ContentPack.h"
#include "engine/services/Files.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "skypatrol_pack: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return Fail("usage: skypatrol_pack FOLDER OUT.pack [NAME]");
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path out = argv[2];
  const std::string name = argc == 4 ? argv[3] : std::filesystem::absolute(folder).lexically_normal().filename().string();
  if (!std::filesystem::is_directory(folder)) return Fail(folder.string() + " is not a folder");
  if (!eng::IsValidPackName(name)) return Fail("\"" + name + "\" is no pack name (1 to 64 letters, digits, '_', '-')");

  std::vector<eng::ContentPackFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().lexically_relative(folder).generic_string();
    if (!eng::IsSafePackPath(path)) return Fail("\"" + path + "\" cannot be a path inside a pack");
    const std::optional<std::string> bytes = eng::files::ReadAll(entry.path());
    if (!bytes) return Fail("cannot read " + entry.path().string());
    files.push_back({path, *bytes});
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  if (!eng::files::WriteAtomic(out, eng::WriteContentPack(name, files))) return Fail("cannot write " + out.string());
  std::cout << "skypatrol_pack: " << out.string() << ": \"" << name << "\", " << files.size() << " files\n";
  return 0;
}
