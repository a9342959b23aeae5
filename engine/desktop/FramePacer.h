#pragma once
// Holds the frame rate to what the game asks for (Time::vSyncCount, Time::targetFrameRate):
// vertical sync wins when it is on; where the driver ignores it (software GL under Xvfb) the
// display's refresh rate is kept by sleeping instead, so a windowed run never spins a core.

#include <chrono>

namespace eng::desktop {

// Seconds between frames to wait for, or 0 for "do not wait".
double PacedFrameInterval(int vSyncCount, bool vsyncHonoured, int targetFrameRate, int refreshRate);

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Sleeps until the next frame is due at `interval` seconds per frame (0: returns at once).
  void Wait(double interval);

 private:
  Clock::time_point next_{};
};

}  // namespace eng::desktop
