// One picture of each level from the hero's camera, windowed on a private virtual display with
// the medium preset (the cheapest that draws sun shadows): the level ground the city's buildings
// shade is darker than the same surfaces in full sun, and (seen from the flying heroes' cameras)
// hills rise above the horizon, where a flat world would show sky. Which pixel shows what is worked out from the level's description
// and the camera and sun the run reports (LevelView). Each level is one windowed run of half a
// second in 1/60 s frames (about 5 s of processor time under software GL in a debug build).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelView.h"
#include "ProgramRun.h"
#include "Screenshot.h"
#include "content/catalog/Levels.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// Where the picture is the world's: below the top HUD, above the hero and the weapon panel,
// between the minimap and the right-hand buttons, less the flight readouts.
constexpr int kLeft = 200, kRight = 1100, kTop = 90, kBottom = 350, kStep = 2;
bool UnderTheHud(int x, int y) { return x >= 1035 && y >= 180 && y < 290; }

float Median(std::vector<float> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

class LevelScreenshot : public testing::TestWithParam<int> {};

TEST_P(LevelScreenshot, ShowsBuildingShadowsOnTheGroundAndHillsAboveTheHorizon) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  const int level = GetParam();
  TempDirectory work;
  const std::string png = (work / "level.png").string(), dump = (work / "s.json").string();
  const RunResult run = RunGame({"--scene", "GamePlay", "--level", std::to_string(level), "--quality", "medium",
                                 "--seconds", "0.5", "--screenshot", png, "--dump-state", dump},
                                work, kVirtualDisplay);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const Screenshot shot = ReadScreenshot(png);
  ASSERT_EQ(shot.width, 1280) << "no readable PNG at " << png;
  ASSERT_EQ(shot.height, 720);
  const nlohmann::json snapshot = nlohmann::json::parse(ReadFile(dump), nullptr, false);
  ASSERT_TRUE(snapshot.is_object() && snapshot.contains("view")) << ReadFile(dump);
  const content::catalog::LevelRow& row = content::catalog::Levels()[static_cast<size_t>(level - 1)];
  const LevelView view(row, snapshot["view"], shot.width, shot.height);
  ASSERT_TRUE(view.ok()) << snapshot["view"];

  std::map<std::string, std::vector<float>> shaded, sunlit;  // luminance by surface
  std::vector<float> hills, sky;                              // green less blue
  for (int x = kLeft; x < kRight; x += kStep) {
    std::vector<std::pair<int, float>> columnSky;
    int hillTop = shot.height;
    for (int y = kTop; y < kBottom; y += kStep) {
      if (UnderTheHud(x, y)) continue;
      const unsigned char* p = &shot.rgb[static_cast<size_t>((y * shot.width + x) * 3)];
      const float luminance = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
      const float greenness = static_cast<float>(p[1]) - static_cast<float>(p[2]);
      const PixelClass c = view.Classify(x, y);
      switch (c.kind) {
        case PixelKind::ShadedGround: shaded[c.surface].push_back(luminance); break;
        case PixelKind::SunlitGround: sunlit[c.surface].push_back(luminance); break;
        case PixelKind::Hill:
          hills.push_back(greenness);
          hillTop = std::min(hillTop, y);
          break;
        case PixelKind::Sky: columnSky.emplace_back(y, greenness); break;
        case PixelKind::Unknown: break;
      }
    }
    // The sky just over this column's hills: what a flat world would show where they are.
    for (const auto& [y, greenness] : columnSky) {
      if (y < hillTop && y >= hillTop - 30) sky.push_back(greenness);
    }
  }

  size_t compared = 0;
  for (const auto& [surface, dark] : shaded) {
    const std::vector<float>& light = sunlit[surface];
    if (dark.size() < 15 || light.size() < 15) continue;
    ++compared;
    const float ratio = Median(dark) / std::max(Median(light), 1.0f);
    std::printf("level %d, %s: %zu shaded and %zu sunlit samples, brightness ratio %.2f\n", level, surface.c_str(),
                dark.size(), light.size(), ratio);
    EXPECT_LT(ratio, 0.8f) << surface << ": the buildings' shadows are missing (" << dark.size() << " shaded and "
                           << light.size() << " sunlit samples)";
  }
  EXPECT_GT(compared, 0u) << "no surface seen both in a building's shadow and in full sun";

  // The robot's follow camera looks down at the robot from just behind it: the top of its view
  // lies barely above the horizon, where the city hides the hills or they fill it with no sky
  // over them. Hills against the sky are the view of the heroes that fly.
  if (row.hero == content::catalog::HeroKind::Robot) return;
  std::printf("level %d: %zu hill and %zu sky samples, green less blue %.1f and %.1f\n", level, hills.size(), sky.size(),
              Median(hills), Median(sky));
  ASSERT_GE(hills.size(), 30u) << "too few hills above the horizon in the view";
  ASSERT_GE(sky.size(), 30u);
  EXPECT_GT(Median(hills) - Median(sky), 12) << "where the hills should rise, the picture shows sky";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScreenshot, testing::Range(1, content::catalog::LevelCount() + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
