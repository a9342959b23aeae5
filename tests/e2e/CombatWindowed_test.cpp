// The weapons HUD and an explosion on screen: a windowed run on a private virtual display shoots
// level 1's first robot and leaves a screenshot of the blast with the HUD over it. A second run,
// the same frames without a shot, shows the level as it is without the blast: the city's orange
// and brick colours there are not fire.

#include <gtest/gtest.h>

#include <filesystem>
#include <future>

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
  TempDirectory calmWork;
  const std::string calmPng = (calmWork / "calm.png").string();
  auto calmRun = std::async(std::launch::async, [&] {
    return RunGame({"--scene", "GamePlay", "--level", "1", "--seed", "1", "--seconds", "2.2", "--screenshot", calmPng},
                   calmWork, kVirtualDisplay);
  });
  const RunResult run = RunGame({"--scene", "GamePlay", "--level", "1", "--seed", "1", "--seconds", "2.2", "--script", script,
                                 "--screenshot", png},
                                work, kVirtualDisplay);
  const RunResult calm = calmRun.get();
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  ASSERT_NE(run.out.find("Robot destroyed: EnemyRobot1"), std::string::npos) << run.out;
  ASSERT_EQ(calm.exitCode, 0) << calm.out << calm.err;
  ASSERT_EQ(calm.out.find("Robot destroyed"), std::string::npos) << calm.out;

  const Screenshot shot = ReadScreenshot(png);
  ASSERT_NE(shot.width, 0) << "no readable PNG at " << png;
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
  const Screenshot before = ReadScreenshot(calmPng);
  ASSERT_EQ(before.width, shot.width) << "no readable PNG at " << calmPng;
  ASSERT_EQ(before.height, shot.height);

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
  // of its camera rig: fire colours where the same frame without the shots has none.
  const auto fiery = [](const unsigned char* p) { return p[0] > 200 && p[1] > 60 && p[1] < 190 && p[2] < 110; };
  int fire = 0;
  for (int y = 200; y < 420; ++y) {
    for (int x = 540; x < 760; ++x) {
      const size_t at = static_cast<size_t>((y * shot.width + x) * 3);
      fire += fiery(&shot.rgb[at]) && !fiery(&before.rgb[at]) ? 1 : 0;
    }
  }
  EXPECT_GT(fire, 60) << "the explosion\n" << run.out;
}

}  // namespace
}  // namespace e2e
