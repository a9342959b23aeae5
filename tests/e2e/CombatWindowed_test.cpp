// The weapons HUD and an explosion on screen: a windowed run on a private virtual display shoots
// level 1's first robot and leaves a screenshot of the blast with the HUD over it.

#include <gtest/gtest.h>

#include <filesystem>

#include "ProgramRun.h"
#include "Screenshot.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

TEST(CombatWindowed, TheHudAndAnExplosionShowOnScreen) {
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  TempDirectory work;
  const std::string png = (work / "combat.png").string();
  // The fire button, pressed every 0.22 s from 1 s on (each press is one shot). In the windowed
  // run's 1/60 s frames the robot goes down at about 1.7 s, and its blast still shows fire when
  // the screenshot is taken at 2.2 s (at 3 s only smoke is left).
  std::string presses;
  for (int i = 0; i < 8; ++i) presses += R"({"t":)" + std::to_string(1.0 + 0.22 * i) + R"(,"click":"Canvas/FireButton"})" "\n";
  const std::string script = WriteFile(work, "shoot.jsonl", presses);
  const RunResult run = RunGame({"--scene", "GamePlay", "--level", "1", "--seed", "1", "--seconds", "2.2", "--script", script,
                                 "--screenshot", png},
                                work, kVirtualDisplay);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  ASSERT_NE(run.out.find("Robot destroyed: EnemyRobot1"), std::string::npos) << run.out;

  const Screenshot shot = ReadScreenshot(png);
  ASSERT_NE(shot.width, 0) << "no readable PNG at " << png;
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
  // The blast where the robot stood, ahead of the eagle and a little above the middle of the view
  // of its camera rig: fire colours.
  const int fire = shot.Count(540, 200, 760, 420, [](int r, int g, int b) { return r > 200 && g > 60 && g < 190 && b < 110; });
  EXPECT_GT(fire, 60) << "the explosion\n" << run.out;
}

}  // namespace
}  // namespace e2e
