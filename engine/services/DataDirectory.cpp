/*
 * Forwards the static calls to a single UserDirectory, so all four of them work on the same state,
 * including any override.
 */
#include "engine/services/DataDirectory.h"

#include "engine/services/UserDirectory.h"

namespace eng {
namespace {

UserDirectory& Directory() {
  // Built on first use, so a call made during another file's static initialisation still finds it
  // ready.
  static UserDirectory directory({"XDG_DATA_HOME", ".local/share", "data", "data directory"});
  return directory;
}

}  // namespace

std::filesystem::path DataDirectory::PlatformDefault() { return Directory().PlatformDefault(); }
std::filesystem::path DataDirectory::Path() { return Directory().Path(); }
void DataDirectory::SetOverride(std::filesystem::path directory) { Directory().SetOverride(std::move(directory)); }
void DataDirectory::ClearOverride() { Directory().ClearOverride(); }

}  // namespace eng
