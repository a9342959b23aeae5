/*
 * Reads, writes and deletes whole files and reports failures through return values. WriteAtomic
 * fills a uniquely named temporary beside the target, syncs it and renames it over the target. The
 * temporary's name carries the writer's process id, which is how RemoveStaleTemporaries later
 * tells abandoned files from those still being written.
 */
#include "engine/services/Files.h"

#include "engine/services/Log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <signal.h>

#include <fcntl.h>
#include <unistd.h>

namespace eng::files {
namespace {

namespace fs = std::filesystem;

void LogWriteError(const fs::path& file, std::string_view what, int error) {
  Log::Error("Cannot write " + file.string() + ": " + std::string(what) + " (" + std::strerror(error) + ")");
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// Unique within the process and across processes writing the same file.
fs::path TemporaryPathFor(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  fs::path temp = file;
  // For process 1234, SavedGame.json becomes SavedGame.json.tmp-1234-0, then -1 for the next
  // write. Staying in the target's folder keeps both on one file system, which rename needs.
  temp += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temp;
}

// The writer's process id when `name` is one of our temporary names ("NAME.tmp-PID-N"), else 0.
pid_t TemporaryWriter(const std::string& name) {
  // Takes the last mark, so a target whose own name contains the mark still parses. A mark at
  // position 0 has no file name before it and is refused.
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const std::string_view rest = std::string_view(name).substr(mark + kTemporaryMark.size());
  const size_t dash = rest.find('-');
  // There must be text on both sides of the dash: "1234-0" passes, while "-0", "1234-" and "1234"
  // do not. The next test allows only digits and no second dash.
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
  if (rest.find_first_not_of("0123456789-") != std::string_view::npos || rest.find('-', dash + 1) != std::string_view::npos) {
    return 0;
  }
  pid_t pid = 0;
  for (const char c : rest.substr(0, dash)) {
    // Tested before each multiplication, so the value never exceeds 1000000009 and fits a 32-bit
    // int.
    if (pid > 100000000) return 0;  // no real process id is this long
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

// Another process that still runs may be writing its temporary right now.
bool StillRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

bool WriteAllAndSync(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes, say 4096 of 10000; the view then shrinks to the
    // remainder and the loop goes on. Empty input goes straight to the sync.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal arrived before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return ::fsync(fd) == 0;
}

// Makes the rename itself durable. Failure here is not fatal: the new content is already in place.
void SyncDirectory(const fs::path& directory) {
  // A bare file name has an empty parent path, which means the current directory.
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> ReadAll(const fs::path& file) {
  std::error_code error;
  // Missing files and directories stop here, before any open and without a log line.
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being read as a function declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("Cannot read " + file.string());
    return std::nullopt;
  }
  return bytes;
}

bool WriteAtomic(const fs::path& file, std::string_view bytes) {
  const fs::path temp = TemporaryPathFor(file);
  // O_EXCL makes the open fail if the name already exists, so another file is never written into.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogWriteError(file, "cannot create a temporary file", errno);
    return false;
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  const bool written = WriteAllAndSync(fd, bytes);
  // Saved at once because close may overwrite errno.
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
  // A missing file makes remove return false without setting the error, so only the error decides.
  fs::remove(file, error);
  if (error) {
    Log::Error("Cannot delete " + file.string() + ": " + error.message());
    return false;
  }
  return true;
}

bool Exists(const fs::path& file) {
  std::error_code error;
  // A failed lookup counts as not existing.
  return fs::exists(file, error);
}

int RemoveStaleTemporaries(const fs::path& directory) {
  std::error_code error;
  int removed = 0;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const pid_t writer = TemporaryWriter(it->path().filename().string());
    // Zero must be ruled out before StillRunning, since kill with process id 0 addresses the
    // caller's whole process group.
    if (writer <= 0 || StillRunning(writer) || !it->is_regular_file(error)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  if (removed > 0) {
    Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
              " left by an interrupted save in " + directory.string());
  }
  return removed;
}

}  // namespace eng::files
