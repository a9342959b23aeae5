// The eagle in flight and the police car on screen: windowed runs on a private virtual display
// leave screenshots in which the form being driven, the weapons HUD, the radar (its view mark,
// compass and arrow) and the minimap (its panel and the mark of the form) are all present.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "Screenshot.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

struct Screen {
  Screenshot shot;
  nlohmann::json state;
  std::string log;
};

Screen Capture(const TempDirectory& work, int level, const std::string& script) {
  Screen screen;
  const std::string png = (work / "shot.png").string();
  const RunResult run = RunGame({"--scene", "GamePlay", "--level", std::to_string(level), "--seconds", "4.5", "--script",
                                 WriteFile(work, "play.jsonl", script), "--screenshot", png, "--dump-state",
                                 (work / "s.json").string()},
                                work, kVirtualDisplay);
  screen.log = run.out + run.err;
  EXPECT_EQ(run.exitCode, 0) << screen.log;
  screen.state = nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false);
  screen.shot = ReadScreenshot(png);
  return screen;
}

// The compass needle rides the radar's edge, turned with the hero's heading: its light pixels in
// the band 72 to 100 pixels from the radar's centre, all within one needle's reach of each other
// (0 when they are spread over the band: something else, not the needle).
int CompassNeedlePixels(const Screenshot& shot) {
  int n = 0, left = shot.width, top = shot.height, right = 0, bottom = 0;
  for (int y = 520; y < 720; ++y) {
    for (int x = 0; x < 200; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - 100, static_cast<float>(y) + 0.5f - 620);
      if (d < 72 || d > 100) continue;
      const unsigned char* p = &shot.rgb[static_cast<size_t>((y * shot.width + x) * 3)];
      if (p[0] <= 200 || p[1] <= 200 || p[2] <= 220) continue;
      ++n;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return right - left <= 30 && bottom - top <= 30 ? n : 0;
}

// What every hero screen shows around the form: the HUD's weapon icon, the radar's marks in the
// lower-left 200 x 200 pixels and the minimap in the top-left corner.
void ExpectHudRadarAndMinimap(const Screenshot& shot) {
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
  const int icon = shot.Count(26, 396, 122, 492, [](int r, int g, int b) { return r > 230 && g > 190 && g < 240 && b < 120; });
  EXPECT_GT(icon, 96 * 96 / 2) << "the weapon icon";
  // The view mark at the radar's centre, light blue, and the compass needle at its top, white.
  const int view = shot.Count(94, 614, 106, 626, [](int r, int g, int b) { return b > 200 && g > 150 && r < 130; });
  EXPECT_GT(view, 30) << "the radar's view mark";
  EXPECT_GT(CompassNeedlePixels(shot), 40) << "the radar's compass needle";
  // A target out of range: its orange arrow at the radar's corner.
  const int arrow = shot.Count(190, 510, 210, 530, [](int r, int g, int b) { return r > 220 && g > 120 && g < 200 && b < 80; });
  EXPECT_GT(arrow, 20) << "a radar arrow";
  // The minimap: its dark panel over the sky, the form's white mark in the middle, an enemy's red dot.
  const int panel = shot.Count(20, 20, 60, 60, [](int r, int g, int b) { return r < 140 && g < 160 && b < 170; });
  EXPECT_GT(panel, 40 * 40 * 3 / 4) << "the minimap panel";
  const int mark = shot.Count(100, 100, 112, 112, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; });
  EXPECT_GT(mark, 60) << "the minimap's mark of the form";
  const int enemy = shot.Count(16, 16, 196, 196, [](int r, int g, int b) { return r > 220 && g < 90 && b < 90; });
  EXPECT_GT(enemy, 30) << "an enemy on the minimap";
}

TEST(HeroScreensWindowed, TheEagleInFlightWithHudRadarAndMinimap) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  TempDirectory work;
  // The height setting climbs for as long as the run lasts, so that a busy machine's lagging game
  // clock still takes the eagle up.
  const Screen screen = Capture(work, 1,
                                R"({"t":0.3,"axis":"Shift","value":1})"
                                "\n"
                                R"({"t":1.0,"axis":"Vertical","value":0.5})"
                                "\n");
  EXPECT_GT(screen.state["vehiclePlayer"]["distanceToGround"].get<double>(), 2) << "the eagle is in the air";
  ExpectHudRadarAndMinimap(screen.shot);
  // The eagle in the middle of the view: its blue fuselage and its gold trim.
  const Screenshot& shot = screen.shot;
  const int blue = shot.Count(540, 300, 740, 480, [](int r, int g, int b) { return b > 150 && r < 80 && g < 110; });
  EXPECT_GT(blue, 600) << "the eagle's fuselage";
  const int gold = shot.Count(540, 300, 740, 480, [](int r, int g, int b) { return r > 200 && g > 140 && b < 80; });
  EXPECT_GT(gold, 150) << "the eagle's trim";
}

TEST(HeroScreensWindowed, ThePoliceCarWithHudRadarAndMinimap) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  TempDirectory work;
  const Screen screen = Capture(work, 2,
                                R"({"t":0.3,"click":"Canvas/PlayerToogle"})"
                                "\n"
                                R"({"t":1.5,"axis":"Vertical","value":1})"
                                "\n"
                                R"({"t":2.5,"axis":"Horizontal","value":0.5})"
                                "\n");
  EXPECT_EQ(screen.state["heroSwitch"]["player"], 1);
  EXPECT_EQ(screen.state["heroSwitch"]["minimapTarget"], "PoliceCar");
  ExpectHudRadarAndMinimap(screen.shot);
  // The car below the middle of the view: its white body and the red and blue lamps on its roof.
  const Screenshot& shot = screen.shot;
  const int body = shot.Count(520, 330, 760, 540, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
  EXPECT_GT(body, 2000) << "the car's body";
  const int red = shot.Count(520, 330, 760, 540, [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; });
  EXPECT_GT(red, 40) << "the red lamp";
  const int blue = shot.Count(520, 330, 760, 540, [](int r, int g, int b) { return b > 200 && r < 60 && g < 120; });
  EXPECT_GT(blue, 40) << "the blue lamp";
}

}  // namespace
}  // namespace e2e
