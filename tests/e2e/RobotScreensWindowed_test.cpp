// The robot level in a window on a private virtual display: the follow camera behind the robot
// walking on foot, and behind the mech the robot drives.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <stb_image.h>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// Walks the robot forward in level 7, in a window, for `seconds`, pressing E every 0.1 s from
// `mountFrom` (E only counts at the mech's mount point, so a slow machine whose game clock lags
// still climbs in), and counts, in the middle of the view (the follow camera's subject), the
// pixels that `match`. The line `expectedLine` (if any) must be in the log.
int SubjectPixels(double seconds, double mountFrom, const std::string& expectedLine,
                  const std::function<bool(int, int, int)>& match) {
  TempDirectory work;
  std::string script = R"({"t":0.5,"axis":"Vertical","value":1})" "\n";
  for (double t = mountFrom; t < seconds; t += 0.1) {
    const std::string at = std::to_string(t);
    script += R"({"t":)" + at + R"(,"key":"E","down":true})" "\n" + R"({"t":)" + std::to_string(t + 0.05) + R"(,"key":"E","down":false})" "\n";
  }
  const std::string png = (work / "robot.png").string();
  const RunResult run = RunGame({"--scene", "GamePlay", "--level", "7", "--seconds", std::to_string(seconds), "--script",
                                 WriteFile(work, "part.jsonl", script), "--screenshot", png},
                                work, {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -nolisten tcp"});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  if (!expectedLine.empty()) {
    EXPECT_NE(run.out.find(expectedLine), std::string::npos) << "after " << seconds << " s\n" << run.out;
  }
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
  if (!pixels) {
    ADD_FAILURE() << "no readable PNG at " << png;
    return 0;
  }
  int count = 0;
  for (int y = 240; y < 540; ++y) {
    for (int x = 520; x < 760; ++x) {
      const stbi_uc* p = pixels + (y * width + x) * 3;
      count += match(p[0], p[1], p[2]) ? 1 : 0;
    }
  }
  stbi_image_free(pixels);
  return count;
}

bool RobotArmour(int r, int g, int b) { return b > 120 && r > 90 && g < r && g < b - 40; }
// The mech's olive-grey hull, unlike the grass (much greener than red) and the sky (blue).
bool MechHull(int r, int g, int b) { return r > 70 && std::abs(r - g) < 25 && b < g; }

TEST(RobotScreensWindowed, TheFollowCameraShowsTheRobotOnFootAndTheMechItDrives) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  // On foot, walking towards the mech: the robot's purple armour fills the middle.
  EXPECT_GT(SubjectPixels(2.5, 100, "", RobotArmour), 400) << "the robot on foot";
  // Driving forward (6.5 s after climbing in at about 3 s): the camera sits higher and further
  // back, behind the mech's hull.
  EXPECT_GT(SubjectPixels(13, 2, "[info] Robot drives Mech1", MechHull), 4000) << "the mech";
}

}  // namespace
}  // namespace e2e
