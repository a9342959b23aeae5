#pragma once
// The read-only files that come with the program (share/skypatrol/), as opposed to the player's
// data directory. They sit at ../share/skypatrol/ from the executable's folder: /usr/bin and
// /usr/share/skypatrol when installed, build/app and build/share/skypatrol in a build tree, so one
// rule finds them in both and in an unpacked package wherever it lies.

#include <filesystem>
#include <string>

namespace app {

struct ProgramData {
  std::filesystem::path directory;  // empty when the program's files were not found
  std::string version;              // the version their manifest names
};

// Looks for manifest.json at ../share/skypatrol/ from `executable`'s folder. Missing, unreadable or
// damaged: a warning line and an empty result; the game still runs on what it builds in code. A
// manifest of another version than this program's is used, with a warning.
ProgramData LocateProgramData(const std::filesystem::path& executable);

// The running program's own file (from /proc/self/exe); empty when the system does not say.
std::filesystem::path RunningExecutable();

// This program's version, as the build set it.
std::string ProgramVersion();

}  // namespace app
