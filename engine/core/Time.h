#pragma once
// The clocks of one world. Scaled values stand still while timeScale is 0.

namespace eng {

struct Time {
  float time = 0;               // scaled seconds since start (advanced once per frame)
  float deltaTime = 0;          // scaled seconds of this frame; the fixed step inside physics steps
  float unscaledTime = 0;       // real seconds since start
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float fixedTime = 0;          // scaled time of the last physics step
  float fixedDeltaTime = 0.02f; // physics step length, seconds of scaled time
  float timeScale = 1;          // 0 freezes the game
  float maximumDeltaTime = 1.0f / 3.0f;  // a slower frame counts as this long, so physics never snowballs
  double realtimeSinceStartup = 0;
  int frameCount = 0;           // frames completed
  int fixedStepCount = 0;       // physics steps completed
  bool inFixedTimeStep = false; // true while physics-step callbacks run
  int targetFrameRate = -1;     // -1: as fast as the platform allows (or vsync)
  int vSyncCount = 1;           // 0 off, 1 every vertical blank

  float frameDeltaTime = 0;     // scaled frame time, kept while deltaTime holds the fixed step
};

}  // namespace eng
