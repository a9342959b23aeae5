// Which frame interval the pacer keeps for the game's vertical-sync and frame-rate settings.

#include "engine/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace eng::desktop {
namespace {

TEST(FramePacerTest, VSyncWinsOverTheTargetRateAndIsImitatedWhereTheDriverIgnoresIt) {
  struct Case {
    int vSyncCount;
    bool honoured;
    int targetFrameRate;
    int refreshRate;
    double interval;
  };
  const Case cases[] = {
      {1, true, 30, 60, 0.0},          // the driver waits for the blank
      {1, false, 30, 60, 1.0 / 60},    // imitated at the display's rate
      {2, false, -1, 60, 2.0 / 60},    // every second blank
      {1, false, -1, 0, 1.0 / 60},     // unknown refresh rate: 60 Hz
      {0, false, 30, 60, 1.0 / 30},    // no vsync: the target rate
      {0, true, -1, 60, 0.0},          // neither: as fast as it goes
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(PacedFrameInterval(c.vSyncCount, c.honoured, c.targetFrameRate, c.refreshRate), c.interval)
        << "vsync " << c.vSyncCount << " honoured " << c.honoured << " target " << c.targetFrameRate;
  }
}

}  // namespace
}  // namespace eng::desktop
