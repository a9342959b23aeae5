// The program in a window, on a private virtual display: it opens, runs for the time given and
// leaves a screenshot of its last frame; the window carries the game's emblem as its icon.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <stb_image.h>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

const std::vector<std::string> kVirtualDisplay = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -nolisten tcp"};

TEST(WindowedRun, WritesANonBlankScreenshotOfTheRequestedSize) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  TempDirectory work;
  const std::string png = (work / "shot.png").string();
  const RunResult run =
      RunGame({"--seconds", "0.5", "--width", "480", "--height", "270", "--screenshot", png}, work, kVirtualDisplay);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE((run.out + run.err).find("Window icon set: 64 x 64"), std::string::npos) << run.out << run.err;

  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr) << "no readable PNG at " << png;
  std::set<int> colours;
  for (int i = 0; i < width * height; ++i) {
    colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
  }
  stbi_image_free(pixels);
  EXPECT_EQ(width, 480);
  EXPECT_EQ(height, 270);
  EXPECT_GT(colours.size(), 1u) << "the last frame is blank";
}

}  // namespace
}  // namespace e2e
