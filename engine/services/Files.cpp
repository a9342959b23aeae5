#include "engine/services/Files.h"

#include "engine/services/Log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace eng::files {
namespace {

namespace fs = std::filesystem;

void LogWriteError(const fs::path& file, std::string_view what, int error) {
  Log::Error("Cannot write " + file.string() + ": " + std::string(what) + " (" + std::strerror(error) + ")");
}

// Unique within the process and across processes writing the same file.
fs::path TemporaryPathFor(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  fs::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temp;
}

bool WriteAllAndSync(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return ::fsync(fd) == 0;
}

// Makes the rename itself durable. Failure here is not fatal: the new content is already in place.
void SyncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> ReadAll(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("Cannot read " + file.string());
    return std::nullopt;
  }
  return bytes;
}

bool WriteAtomic(const fs::path& file, std::string_view bytes) {
  const fs::path temp = TemporaryPathFor(file);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogWriteError(file, "cannot create a temporary file", errno);
    return false;
  }
  const bool written = WriteAllAndSync(fd, bytes);
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    LogWriteError(file, "cannot write the temporary file", written ? errno : writeError);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    LogWriteError(file, "cannot replace the file", errno);
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(file.parent_path());
  return true;
}

bool Delete(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  if (error) {
    Log::Error("Cannot delete " + file.string() + ": " + error.message());
    return false;
  }
  return true;
}

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::exists(file, error);
}

}  // namespace eng::files
