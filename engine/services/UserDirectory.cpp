/*
 * Picks a directory from an override, the environment or a fallback, and creates it when asked
 * for. Path decides anew on each call, so a changed override takes effect at the next one.
 */
#include "engine/services/UserDirectory.h"

#include <cstdlib>
#include <system_error>

#include "engine/services/Log.h"

namespace eng {
namespace {

constexpr const char* kAppFolder = "skypatrol";

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the next choice in PlatformDefault is tried.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path UserDirectory::PlatformDefault() const {
  if (auto xdg = FromEnvironment(rule_.variable)) return *xdg / kAppFolder;
  if (auto home = FromEnvironment("HOME")) return *home / rule_.underHome / kAppFolder;
  // The fallback is used as it stands, without kAppFolder.
  return std::filesystem::path(rule_.fallback);
}

std::filesystem::path UserDirectory::Path() {
  std::filesystem::path directory;
  {
    // Held only for the choice, not during the disk work below.
    const std::lock_guard lock(mutex_);
    directory = override_ ? *override_ : PlatformDefault();
  }
  std::error_code error;
  // With an error code, a failure is reported instead of thrown; an existing directory is no
  // error.
  std::filesystem::create_directories(directory, error);
  if (error) Log::Error(std::string("Cannot create the ") + rule_.what + " " + directory.string() + ": " + error.message());
  return directory;
}

void UserDirectory::SetOverride(std::filesystem::path directory) {
  const std::lock_guard lock(mutex_);
  override_ = std::move(directory);
}

void UserDirectory::ClearOverride() {
  const std::lock_guard lock(mutex_);
  override_.reset();
}

}  // namespace eng
