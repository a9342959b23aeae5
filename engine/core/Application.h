#pragma once
// Facts about the running program that game code may read or set.

#include <optional>

namespace eng {

enum class RuntimePlatform { Desktop, Android };

// The size and mode the game wants its window in.
struct WindowMode {
  int width = 1280;  // screen pixels, when not full screen
  int height = 720;
  bool fullscreen = false;

  bool operator==(const WindowMode&) const = default;
};

struct Application {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  bool headless = true;
  int screenWidth = 1280;   // drawable size in pixels
  int screenHeight = 720;
  int sleepTimeout = -2;    // -1 never sleep, -2 system setting
  // Set by the game to change the window (the player's settings); the desktop runtime applies it
  // at the start of the next frame and clears it. Headless runs have no window and leave it set.
  std::optional<WindowMode> windowRequest;
  // The window as it is, kept up to date by the desktop runtime after each frame's window events:
  // the player may change it by hand (F11, dragging its edges), the game reads it back. While full
  // screen, the size is the one the window has when it leaves full screen. Headless runs have no
  // window and leave it as it is.
  WindowMode window;
  bool quitRequested = false;
  int exitCode = 0;

  void Quit(int code = 0) {
    quitRequested = true;
    exitCode = code;
  }
};

}  // namespace eng
