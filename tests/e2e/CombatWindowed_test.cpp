// The weapons HUD and an explosion on screen: a windowed run on a private virtual display shoots
// level 1's first robot and leaves a screenshot of the blast with the HUD over it.

#include <gtest/gtest.h>

#include <filesystem>

#include <stb_image.h>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

const std::vector<std::string> kVirtualDisplay = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -nolisten tcp"};

struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // Pixels inside the rectangle (top-left origin) for which `match` holds.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F match) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = &rgb[static_cast<size_t>((y * width + x) * 3)];
        n += match(p[0], p[1], p[2]) ? 1 : 0;
      }
    }
    return n;
  }
};

TEST(CombatWindowed, TheHudAndAnExplosionShowOnScreen) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  TempDirectory work;
  const std::string png = (work / "combat.png").string();
  const std::string script = WriteFile(work, "shoot.jsonl",
                                       R"({"t":0.3,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":0.55,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":0.8,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":1.05,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":1.3,"click":"Canvas/FireButton"})"
                                       "\n");
  const RunResult run = RunGame({"--scene", "GamePlay", "--level", "1", "--seconds", "1.5", "--script", script,
                                 "--screenshot", png},
                                work, kVirtualDisplay);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  ASSERT_NE(run.out.find("Robot destroyed: EnemyRobot1"), std::string::npos) << run.out;

  Shot shot;
  int channels = 0;
  stbi_uc* pixels = stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3);
  ASSERT_NE(pixels, nullptr) << "no readable PNG at " << png;
  shot.rgb.assign(pixels, pixels + shot.width * shot.height * 3);
  stbi_image_free(pixels);
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);

  // The gun's icon, a yellow tile at the bottom left of the weapons panel.
  const int icon = shot.Count(26, 396, 122, 492, [](int r, int g, int b) { return r > 230 && g > 190 && g < 240 && b < 120; });
  EXPECT_GT(icon, 96 * 96 / 2) << "the weapon icon";
  // The hit-point gauge, full and green.
  const int gauge = shot.Count(184, 484, 300, 492, [](int r, int g, int b) { return g > 180 && r < 140 && b < 140; });
  EXPECT_GT(gauge, 116 * 8 / 2) << "the hit-point gauge";
  // The ammunition text, white on the dark panel.
  const int ammo = shot.Count(182, 392, 302, 430, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
  EXPECT_GT(ammo, 40) << "the ammunition text";
  // The blast where the robot stood: fire colours in the middle of the view.
  const int fire = shot.Count(540, 250, 760, 420, [](int r, int g, int b) { return r > 200 && g > 60 && g < 190 && b < 110; });
  EXPECT_GT(fire, 60) << "the explosion";
}

}  // namespace
}  // namespace e2e
