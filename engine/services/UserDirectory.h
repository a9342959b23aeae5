#pragma once
// A directory of the game's among the user's files, after the XDG base directories: the one an
// environment variable names, else one under $HOME, else a folder of the working directory. An
// override (from the command line) replaces the default. Created on first use.

#include <filesystem>
#include <mutex>
#include <optional>

namespace eng {

class UserDirectory {
 public:
  struct Rule {
    const char* variable;   // "XDG_DATA_HOME": the game's folder goes inside the directory it names
    const char* underHome;  // ".local/share": the same under $HOME when the variable is unset
    const char* fallback;   // "data": relative to the working directory, with no $HOME either
    const char* what;       // "data directory", for the error line
  };
  explicit UserDirectory(Rule rule) : rule_(rule) {}

  // The directory, created if missing (a creation failure is logged; the path is still returned).
  std::filesystem::path Path();
  void SetOverride(std::filesystem::path directory);
  void ClearOverride();
  // The platform default, without any override and without creating it.
  std::filesystem::path PlatformDefault() const;

 private:
  const Rule rule_;
  std::mutex mutex_;
  std::optional<std::filesystem::path> override_;
};

}  // namespace eng
