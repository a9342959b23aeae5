// Native ads in a window, on a private virtual display: after a pause asks for an ad, the last
// frame shows the downloaded ad picture on the panel and the mini icon at the screen's edge.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "ProgramRun.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/TestPictures.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

const std::vector<std::string> kVirtualDisplay = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -nolisten tcp"};

// Pixels of the screenshot within a few steps of `rgb`.
int CountNear(const std::string& png, int r, int g, int b) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
  if (!pixels) return -1;
  int n = 0;
  for (int i = 0; i < width * height; ++i) {
    if (std::abs(pixels[i * 3] - r) + std::abs(pixels[i * 3 + 1] - g) + std::abs(pixels[i * 3 + 2] - b) < 24) ++n;
  }
  stbi_image_free(pixels);
  return n;
}

TEST(NativeAdsWindowed, TheScreenshotShowsTheAdPictureAndTheMiniIcon) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  eng::test::LoopbackServer server;
  server.Serve("/ad.png", eng::test::SolidPng(320, 180, 230, 40, 200), "image/png");
  server.Serve("/icon.png", eng::test::SolidPng(64, 64, 255, 140, 0), "image/png");
  ASSERT_TRUE(server.Start());
  const nlohmann::json settings = {
      {"nativeAd",
       {{"code", 200},
        {"adList", {{{"adId", "w1"}, {"title", "Ad"}, {"creativeType", 2}, {"imgUrlList", {server.Url("/ad.png")}}}}},
        {"config", {{"closeBtnWidth", 60}, {"closeBtnHeight", 60}}}}},
      {"iconAd",
       {{"code", 200},
        {"adList", {{{"adId", "w2"}, {"icon", server.Url("/icon.png")}}}},
        {"icon", {{"type", 2}, {"horizontal", "right"}, {"vertical", "top"}, {"horizontal_num", 40}, {"vertical_num", 120}}}}}};
  // One screenshot with the panel up (it dims the screen behind it, the icon too), one after the
  // player closed it.
  const std::string pause = R"({"t":0.5,"click":"Canvas/PauseButton"})" "\n";
  const std::string close = R"({"t":1.2,"click":"NativeAdCanvas/NativeAd/Card/AdCloseBtn/AdCloseIcon"})" "\n";
  TempDirectory works[2];
  std::string shots[2];
  for (int i = 0; i < 2; ++i) {
    const TempDirectory& run_work = works[i];
    std::filesystem::create_directories(run_work / "data");
    WriteFile(run_work, "data/publisher_shell.json", settings.dump());
    shots[i] = (run_work / "shot.png").string();
    const RunResult run = RunGame({"--channel", "shell", "--scene", "GamePlay", "--seconds", "2", "--script",
                                   WriteFile(run_work, "s.jsonl", i == 0 ? pause : pause + close), "--screenshot", shots[i]},
                                  run_work, kVirtualDisplay);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    if (i == 0) {
      EXPECT_GT(CountNear(shots[i], 230, 40, 200), 20000) << "the ad picture on the panel\n" << run.out;
    } else {
      EXPECT_EQ(CountNear(shots[i], 230, 40, 200), 0) << "the panel is closed";
      EXPECT_GT(CountNear(shots[i], 255, 140, 0), 2000) << "the mini icon\n" << run.out;
    }
  }
}

}  // namespace
}  // namespace e2e
