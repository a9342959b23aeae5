#pragma once
// Facts about the running program that game code may read or set.

namespace eng {

enum class RuntimePlatform { Desktop, Android };

struct Application {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  bool headless = true;
  int screenWidth = 1280;   // drawable size in pixels
  int screenHeight = 720;
  int sleepTimeout = -2;    // -1 never sleep, -2 system setting
  bool quitRequested = false;
  int exitCode = 0;

  void Quit(int code = 0) {
    quitRequested = true;
    exitCode = code;
  }
};

}  // namespace eng
