#include "engine/services/ConfigDirectory.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/services/Log.h"

namespace eng {
namespace {

constexpr const char* kAppFolder = "skypatrol";

struct DirectoryState {
  std::mutex mutex;
  std::optional<std::filesystem::path> override;
};

DirectoryState& State() {
  static DirectoryState state;
  return state;
}

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path ConfigDirectory::PlatformDefault() {
  if (auto xdg = FromEnvironment("XDG_CONFIG_HOME")) return *xdg / kAppFolder;
  if (auto home = FromEnvironment("HOME")) return *home / ".config" / kAppFolder;
  return std::filesystem::path("config");
}

std::filesystem::path ConfigDirectory::Path() {
  std::filesystem::path directory;
  {
    const std::lock_guard lock(State().mutex);
    directory = State().override ? *State().override : PlatformDefault();
  }
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) Log::Error("Cannot create the configuration directory " + directory.string() + ": " + error.message());
  return directory;
}

void ConfigDirectory::SetOverride(std::filesystem::path directory) {
  const std::lock_guard lock(State().mutex);
  State().override = std::move(directory);
}

void ConfigDirectory::ClearOverride() {
  const std::lock_guard lock(State().mutex);
  State().override.reset();
}

}  // namespace eng
