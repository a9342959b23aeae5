/*
 * Gives a fuzz process a silent log and a temporary data directory of its own. The first call of
 * PrepareProcess sets both up and later calls return the same path; writing a data file goes
 * through it too, so no order of calls is needed.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"

namespace fuzz {
namespace {

// An empty path means that the process is not prepared yet.
std::filesystem::path& Directory() {
  static std::filesystem::path directory;
  return directory;
}

void RemoveDirectory() {
  // With an error code the removal reports failure instead of throwing, which at exit would end
  // the process abnormally.
  std::error_code ignored;
  std::filesystem::remove_all(Directory(), ignored);
}

}  // namespace

const std::filesystem::path& PrepareProcess() {
  if (!Directory().empty()) return Directory();
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  std::string pattern = (std::filesystem::temp_directory_path() / "skypatrol-fuzz-XXXXXX").string();
  // Replaces the X characters in place, so the string must be writable and afterwards holds the
  // real name.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  Directory() = pattern;
  eng::DataDirectory::SetOverride(Directory());
  // Registered after the static path was constructed, so the handler runs before that path is
  // destroyed.
  std::atexit(RemoveDirectory);
  return Directory();
}

void WriteDataFile(const std::string& file, std::string_view bytes) {
  std::ofstream(PrepareProcess() / file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace fuzz
