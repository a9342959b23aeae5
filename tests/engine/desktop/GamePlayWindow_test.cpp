// The windowed smoke test: the game itself, in the GamePlay scene on a private virtual display,
// leaves a screenshot that shows the lit level and the HUD. The colours looked for are those of
// the gameplay HUD's content (content/scenes/gameplay/GamePlayHud.cpp, painted with the colours
// of content/ui/Palette.h): a change there is a change here.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FrameImage.h"
#include "VirtualDisplay.h"

namespace {

using testing_desktop::FrameImage;
using testing_desktop::Rgb;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

TEST(GamePlayWindowTest, ScreenshotShowsTheLitLevelUnderTheHud) {
  REQUIRE_VIRTUAL_DISPLAY();
  const char* game = std::getenv("GAME_BINARY");
  if (!game || !std::filesystem::exists(game)) GTEST_SKIP() << "GAME_BINARY is not set: run this test through ctest";
  const std::filesystem::path work = std::filesystem::path(testing::TempDir()) / "gameplay_window_test";
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  const std::filesystem::path shot = work / "shot.png";
  const std::filesystem::path log = work / "log.txt";
  // Fixed steps and seed: the same frames on a loaded machine as on an idle one.
  const std::string command = Quoted(game) + " --scene GamePlay --seconds 1.5 --frame-time 0.016666666666666666 --seed 20261223 --screenshot " + Quoted(shot.string()) +
                              " --data-dir " + Quoted((work / "data").string()) + " > " + Quoted(log.string()) + " 2>&1";
  const int status = std::system(command.c_str());
  std::stringstream printed;
  printed << std::ifstream(log).rdbuf();
  ASSERT_EQ(status, 0) << printed.str();

  FrameImage frame;
  int channels = 0;
  stbi_uc* pixels = stbi_load(shot.string().c_str(), &frame.width, &frame.height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << "no screenshot: " << printed.str();
  frame.rgba.assign(pixels, pixels + static_cast<size_t>(frame.width) * frame.height * 4);
  stbi_image_free(pixels);
  ASSERT_EQ(frame.width, 1280);
  ASSERT_EQ(frame.height, 720);

  EXPECT_GT(frame.distinctColours(), 1000u) << "the frame is nearly blank";
  // The pause button, top right (150 x 60 at 16 px from the corner): its blue, and its label's
  // white strokes in the middle.
  EXPECT_GT(frame.shareNear(1118, 20, 1140, 72, Rgb{41, 107, 199}, 14), 0.95);
  EXPECT_GT(frame.shareNear(1160, 30, 1220, 62, Rgb{255, 255, 255}, 60), 0.05);
  // Lit lawns of the city below the horizon: green among the roads and buildings.
  int green = 0;
  for (int y = 380; y < 620; y += 4) {
    for (int x = 0; x < 1280; x += 4) {
      const Rgb c = frame.at(x, y);
      if (c.g > c.r + 20 && c.g > c.b + 20) ++green;
    }
  }
  EXPECT_GT(green, 60 * 320 / 20) << "less than a twentieth of the ground is grass";
}

}  // namespace
