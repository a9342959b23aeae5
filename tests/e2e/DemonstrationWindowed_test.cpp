// The demonstration on screen: windowed runs on a private virtual display leave screenshots of
// three moments: the camera's flight with the clip on its UI image, the dinosaur walking through
// the open door, and the blast in its jaws.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "Screenshot.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// A windowed run of the demonstration for `seconds`, and its last frame.
Screenshot ShotAt(const std::string& seconds, std::string& log) {
  TempDirectory work;
  const std::string png = (work / "demo.png").string();
  const RunResult run = RunGame({"--scene", "Demonstration", "--seconds", seconds, "--screenshot", png}, work, kVirtualDisplay);
  log = run.out + run.err;
  return run.exitCode == 0 ? ReadScreenshot(png) : Screenshot{};
}

class DemonstrationWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  }
};

TEST_F(DemonstrationWindowed, TheFlightShowsTheClipOnItsUiImage) {
  std::string log;
  const Screenshot shot = ShotAt("4", log);
  ASSERT_EQ(shot.width, 1280) << log;
  ASSERT_EQ(shot.height, 720);
  // The clip's colour bars fill the image at the top right (288 x 162 at 966, 26).
  const auto inVideo = [&shot](auto match) { return shot.Count(966, 26, 1254, 188, match); };
  EXPECT_GT(inVideo([](int r, int g, int b) { return r > 190 && g < 70 && b > 190; }), 800) << "magenta bar";
  EXPECT_GT(inVideo([](int r, int g, int b) { return r > 190 && g > 190 && b < 70; }), 800) << "yellow bar";
  EXPECT_GT(inVideo([](int r, int g, int b) { return r < 70 && g > 190 && b > 190; }), 800) << "cyan bar";
  // The yard below: grass.
  EXPECT_GT(shot.Count(0, 560, 1280, 720, [](int r, int g, int b) { return g > r + 30 && g > b + 40; }), 40000) << "grass";
}

TEST_F(DemonstrationWindowed, TheDinosaurWalksThroughTheOpenDoor) {
  std::string log;
  // The demonstration starts near 8.6 s; a busy machine's long frames make the game's clock lag.
  const Screenshot shot = ShotAt("10.6", log);
  ASSERT_EQ(shot.width, 1280) << log;
  EXPECT_NE(log.find("Demonstration: started"), std::string::npos) << log;
  // The camera rides behind the dinosaur: its green back fills the lower middle of the view.
  EXPECT_GT(shot.Count(380, 380, 700, 720, [](int r, int g, int b) { return g > 120 && g > r + 40 && g > b + 50; }), 15000)
      << "the dinosaur";
  // The open door, brown against the wall.
  EXPECT_GT(shot.Count(440, 330, 640, 560, [](int r, int g, int b) { return r > 60 && r < 150 && g < r && b < g; }), 1000)
      << "the door";
}

TEST_F(DemonstrationWindowed, TheDummyIsBlownUpInTheJaws) {
  std::string log;
  // The blast goes off near 13.9 s and its fireball stays some two seconds: late enough for a
  // lagging clock, early enough for a prompt one.
  const Screenshot shot = ShotAt("15.4", log);
  ASSERT_EQ(shot.width, 1280) << log;
  EXPECT_NE(log.find("is blown up"), std::string::npos) << log;
  const int fire = shot.Count(380, 180, 800, 560, [](int r, int g, int b) { return r > 200 && g > 90 && g < 200 && b < 110; });
  EXPECT_GT(fire, 1200) << "the blast";
}

}  // namespace
}  // namespace e2e
