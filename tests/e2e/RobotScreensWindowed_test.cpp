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

// Plays level 7's committed script for `seconds` in a window and counts, in the middle of the
// view (the follow camera's subject), the pixels that `match`.
int SubjectPixels(double seconds, int lines, const std::string& expectedLine,
                  const std::function<bool(int, int, int)>& match) {
  TempDirectory work;
  const std::filesystem::path full = std::filesystem::path(SKYPATROL_SOURCE_DIR) / "content" / "playthroughs" / "level7.jsonl";
  std::ifstream in(full);
  std::string script, line;
  for (int i = 0; i < lines && std::getline(in, line); ++i) script += line + "\n";
  const std::string png = (work / "robot.png").string();
  const RunResult run = RunGame({"--scene", "GamePlay", "--level", "7", "--seconds", std::to_string(seconds), "--script",
                                 WriteFile(work, "part.jsonl", script), "--screenshot", png},
                                work, {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -nolisten tcp"});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(expectedLine), std::string::npos) << "after " << seconds << " s\n" << run.out;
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
  EXPECT_GT(SubjectPixels(3.2, 2, "Beacon reached", RobotArmour), 400) << "the robot on foot";
  // Driving (from 10.5 s; a busy machine's long frames make the game's clock lag): the camera
  // sits higher and further back, behind the mech's hull.
  EXPECT_GT(SubjectPixels(13.5, 6, "[info] Robot drives Mech1", MechHull), 4000) << "the mech";
}

}  // namespace
}  // namespace e2e
