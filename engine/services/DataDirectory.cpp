#include "engine/services/DataDirectory.h"

#include "engine/services/Log.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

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

std::filesystem::path DataDirectory::PlatformDefault() {
  if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / kAppFolder;
  if (auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / kAppFolder;
  return std::filesystem::path("data");
}

std::filesystem::path DataDirectory::Path() {
  std::filesystem::path directory;
  {
    const std::lock_guard lock(State().mutex);
    directory = State().override ? *State().override : PlatformDefault();
  }
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    Log::Error("Cannot create the data directory " + directory.string() + ": " + error.message());
  }
  return directory;
}

void DataDirectory::SetOverride(std::filesystem::path directory) {
  const std::lock_guard lock(State().mutex);
  State().override = std::move(directory);
}

void DataDirectory::ClearOverride() {
  const std::lock_guard lock(State().mutex);
  State().override.reset();
}

}  // namespace eng
