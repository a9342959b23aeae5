#pragma once
// Gives windowed tests a display: starts a private Xvfb server (once per test process) and points
// DISPLAY at it, so tests never draw on a developer's screen and run the same on CI.

#include <string>

namespace testing_desktop {

// True once a display is usable; otherwise false with `why` saying what is missing.
bool EnsureVirtualDisplay(std::string& why);

}  // namespace testing_desktop

// Skips the test with a clear message when no display can be had (Xvfb not installed).
#define REQUIRE_VIRTUAL_DISPLAY()                                             \
  do {                                                                        \
    std::string why_;                                                         \
    if (!testing_desktop::EnsureVirtualDisplay(why_)) GTEST_SKIP() << why_;   \
  } while (0)
