/*
 * Finds the program's data directory from the executable's path and reads its version from the
 * manifest there. RunningExecutable supplies a path that LocateProgramData can take. A manifest
 * that cannot be read or used ends in a warning and an empty result, while a version mismatch only
 * warns.
 */
#include "app/ProgramData.h"

#include <system_error>

#include "engine/services/Files.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace app {

namespace {
// Where the program's files lie relative to the executable's folder (set by the build from the
// install layout's bin/ and share/ folders).
constexpr const char* kDataFromExecutable = SKYPATROL_DATA_FROM_BINDIR;
constexpr const char* kManifestName = "manifest.json";
}  // namespace

std::string ProgramVersion() { return SKYPATROL_VERSION; }

std::filesystem::path RunningExecutable() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // The error_code overload reports failure here instead of throwing.
  return error ? std::filesystem::path() : self;
}

ProgramData LocateProgramData(const std::filesystem::path& executable) {
  // Normalising folds the ".." in the text alone: /usr/bin/../share/skypatrol becomes
  // /usr/share/skypatrol.
  const std::filesystem::path directory = (executable.parent_path() / kDataFromExecutable).lexically_normal();
  const std::filesystem::path manifestFile = directory / kManifestName;
  const std::optional<std::string> text = eng::files::ReadAll(manifestFile);
  if (!text) {
    eng::Log::Warning("Program data not found (no " + manifestFile.string() +
                      "): reinstall the game or run it from its build tree");
    return {};
  }
  const std::optional<nlohmann::json> manifest = eng::ParseJson(*text, manifestFile.string());
  // The order matters: value() throws on JSON that is not an object. A missing "version" yields
  // null, which fails is_string(), so the get below cannot throw.
  if (!manifest || !manifest->is_object() || !manifest->value("version", nlohmann::json()).is_string()) {
    eng::Log::Warning("Program data ignored: " + manifestFile.string() + " is damaged (no \"version\" text)");
    return {};
  }
  ProgramData found{directory, (*manifest)["version"].get<std::string>()};
  if (found.version != ProgramVersion()) {
    eng::Log::Warning("Program data at " + directory.string() + " is version " + found.version +
                      ", the program " + ProgramVersion() + ": reinstall the game if something is missing");
  }
  return found;
}

}  // namespace app
