/*
 * Chooses the seconds per frame, then sleeps to a running deadline; honoured vertical sync needs
 * no sleep, as presenting already waits.
 */
#include "engine/desktop/FramePacer.h"

#include <thread>

namespace eng::desktop {

double PacedFrameInterval(int vSyncCount, bool vsyncHonoured, int targetFrameRate, int refreshRate) {
  if (vSyncCount > 0) {
    if (vsyncHonoured) return 0;
    const int hz = refreshRate > 0 ? refreshRate : 60;
    return static_cast<double>(vSyncCount) / hz;
  }
  return targetFrameRate > 0 ? 1.0 / targetFrameRate : 0;
}

void FramePacer::Wait(double interval) {
  const Clock::time_point now = Clock::now();
  if (interval <= 0) {
    next_ = now;
    return;
  }
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
  // After a long stall start counting afresh rather than racing to catch up.
  if (next_ + step < now) next_ = now;
  // Steps from the previous deadline, not from now, so small oversleeps do not add up.
  next_ += step;
  if (next_ > now) std::this_thread::sleep_until(next_);
}

}  // namespace eng::desktop
