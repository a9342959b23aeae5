/*
 * Gives a test a private directory to write in, tying its lifetime to one object that creates it
 * on construction and deletes it on destruction.
 */
#pragma once
// A fresh directory under the system temp directory, removed with everything in it at scope end.

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace eng::test {

class TempDirectory {
 public:
  TempDirectory() {
    // The process id separates test programs running at once, the counter separates instances
    // within one, and the random number avoids leftovers of an earlier process with the same id.
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("skypatrol-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(entropy()));
    std::filesystem::create_directories(path_);
  }
  ~TempDirectory() {
    std::error_code ignored;
    // Uses the overload that reports through an error code, since an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the directory while the other object still used it.
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Lists the top level only, in no guaranteed order.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace eng::test
