/*
 * Starts one Xvfb per test process and points DISPLAY at it. EnsureVirtualDisplay keeps the server
 * in a static, so the first call does the work and later calls repeat its result and message.
 * Start forks, then blocks on a pipe until the child reports its display number or the pipe
 * closes.
 */
#include "VirtualDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace testing_desktop {
namespace {

std::string FindXvfb() {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::filesystem::path p = std::filesystem::path(dir) / "Xvfb";
    if (std::filesystem::exists(p)) return p.string();
  }
  return {};
}

// The server this process started; stopped when the process ends.
class XvfbServer {
 public:
  ~XvfbServer() {
    // pid_ is -1 before a successful fork, and kill with -1 would signal every process this user
    // may signal.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Start(std::string& why) {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
      why = "Xvfb is not installed (run scripts/setup); windowed tests need a virtual display.";
      return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      why = "cannot create a pipe for Xvfb";
      return false;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
            "-noreset", static_cast<char*>(nullptr));
      // Reached only if execl fails; _exit skips the exit handlers copied from the parent.
      _exit(127);
    }
    // Otherwise the parent's own write end would keep the read below waiting forever if the child
    // died.
    close(fds[1]);
    // Xvfb writes the display number it picked once it accepts connections.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
      why = "Xvfb did not start (no display number reported)";
      return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // windowed tests need no sound card and make no noise
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    return true;
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace

bool EnsureVirtualDisplay(std::string& why) {
  static XvfbServer server;
  static std::string failure;
  static const bool started = server.Start(failure);
  why = failure;
  return started;
}

}  // namespace testing_desktop
