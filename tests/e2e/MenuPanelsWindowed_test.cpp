// The sign-in calendar and the coin store in a window, on a private virtual display: screenshots
// of the open calendar (with its Chinese texts) and of the store behind the alert dialog. With
// E2E_SHOTS=DIR set, the screenshots are kept there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <stb_image.h>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

const std::vector<std::string> kVirtualDisplay = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -nolisten tcp"};

// The share of pixels in [x0,x1) x [y0,y1) (from the top left) within `tolerance` of r, g, b.
double ShareNear(const std::string& png, int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 3);
  if (!pixels) return -1;
  int near = 0, all = 0;
  for (int y = y0; y < y1 && y < height; ++y) {
    for (int x = x0; x < x1 && x < width; ++x) {
      const stbi_uc* p = pixels + (y * width + x) * 3;
      ++all;
      near += std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
    }
  }
  stbi_image_free(pixels);
  return all ? static_cast<double>(near) / all : 0;
}

void Keep(const std::string& png, const char* name) {
  if (const char* dir = std::getenv("E2E_SHOTS")) {
    std::filesystem::copy_file(png, std::filesystem::path(dir) / name, std::filesystem::copy_options::overwrite_existing);
  }
}

RunResult Windowed(const TempDirectory& work, const std::string& script, double seconds, const std::string& png,
                   const char* today) {
  // Straight into the main menu: a windowed run takes real time.
  return RunGame({"--scene", "MainMenu", "--data-dir", (work / "data").string(), "--today", today, "--script",
                  WriteFile(work, "script.jsonl", script), "--seconds", std::to_string(seconds), "--screenshot", png},
                 work, kVirtualDisplay);
}

class MenuPanelsWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  }
};

TEST_F(MenuPanelsWindowed, TheOpenCalendarShowsASignedDayMakeUpDaysAndTodaysTile) {
  TempDirectory work;
  // Three days ago the first day was signed (headless); now the calendar opens in the window.
  const RunResult before = RunGame(
      {"--headless", "--data-dir", (work / "data").string(), "--today", "2026-12-22", "--script",
       WriteFile(work, "first.jsonl",
                 "{\"t\":3.0,\"click\":\"Canvas/SignInBtn\"}\n"
                 "{\"t\":3.5,\"click\":\"SignInCanvas/GroupView/SignInMain/TopSixGroup/Day1\"}\n{\"t\":4,\"quit\":true}\n")},
      work);
  ASSERT_EQ(before.exitCode, 0) << before.out << before.err;
  const std::string png = (work / "calendar.png").string();
  const RunResult run = Windowed(work, "{\"t\":0.3,\"click\":\"Canvas/SignInBtn\"}\n", 1.2, png, "2026-12-25");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  Keep(png, "calendar.png");
  // Day 4 is today: its tile (second row, first column) is orange.
  EXPECT_GT(ShareNear(png, 130, 445, 330, 585, 250, 148, 31, 24), 0.4);
  // Days still to come say what they give under their coins: day 5 next to it, and day 7.
  EXPECT_GT(ShareNear(png, 420, 556, 525, 582, 245, 247, 255, 24), 0.08) << "day 5 shows its reward";
  EXPECT_GT(ShareNear(png, 945, 480, 1095, 514, 245, 247, 255, 24), 0.08) << "day 7 shows its reward";
  // The panel's body covers the menu behind it.
  EXPECT_GT(ShareNear(png, 840, 600, 1180, 660, 23, 33, 66, 16), 0.8);
}

TEST_F(MenuPanelsWindowed, TheStoreShowsTheAlertDialogWhenTheCoinsAreTooFew) {
  TempDirectory work;
  const std::string png = (work / "store_alert.png").string();
  const RunResult run = Windowed(work,
                                 "{\"t\":0.3,\"click\":\"Canvas/StoreBtn\"}\n"
                                 "{\"t\":1.3,\"click\":\"Canvas/StorePanel/Box/Items/Paint\"}\n",
                                 1.8, png, "2026-12-25");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  Keep(png, "store_alert.png");
  EXPECT_NE(run.out.find("Alert dialog \"Alert\""), std::string::npos) << run.out;
  EXPECT_GT(ShareNear(png, 400, 260, 880, 400, 250, 250, 252, 10), 0.6) << "the white dialog box";
}

}  // namespace
}  // namespace e2e
