// The menu screens in a window, on a private virtual display: the main menu and the level
// selection are drawn with their buttons and the labels on them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <stb_image.h>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

const std::vector<std::string> kVirtualDisplay = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -nolisten tcp"};
// Half the reference resolution: every canvas position below is halved.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Rgb {
  int r, g, b;
};
constexpr Rgb kAccent{250, 148, 31};   // the main action of a screen
constexpr Rgb kButton{38, 107, 204};   // an ordinary button
constexpr Rgb kLabel{245, 247, 255};   // button captions
constexpr Rgb kGold{255, 214, 77};     // titles, captions and marks in gold

class Screenshot {
 public:
  explicit Screenshot(const std::string& png) {
    pixels_ = stbi_load(png.c_str(), &width_, &height_, &channels_, 3);
  }
  ~Screenshot() { stbi_image_free(pixels_); }
  bool ok() const { return pixels_ && width_ == kWidth && height_ == kHeight; }

  // Share (0..1) of the pixels of the rectangle (from the top left, ends excluded) near `c`.
  double ShareNear(int x0, int y0, int x1, int y1, Rgb c) const {
    int near = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x, ++all) {
        const stbi_uc* p = pixels_ + (static_cast<size_t>(y) * width_ + x) * 3;
        near += std::abs(p[0] - c.r) <= 14 && std::abs(p[1] - c.g) <= 14 && std::abs(p[2] - c.b) <= 14;
      }
    }
    return all ? static_cast<double>(near) / all : 0;
  }

 private:
  stbi_uc* pixels_ = nullptr;
  int width_ = 0, height_ = 0, channels_ = 0;
};

std::string Shoot(const TempDirectory& work, const std::string& scene) {
  const std::string png = (work / (scene + ".png")).string();
  const RunResult run = RunGame({"--scene", scene, "--seconds", "1", "--width", std::to_string(kWidth), "--height",
                                 std::to_string(kHeight), "--screenshot", png},
                                work, kVirtualDisplay);
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  return png;
}

class MenuScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  }
  TempDirectory work;
};

TEST_F(MenuScreens, TheMainMenuShowsThePlayButtonWithItsCaption) {
  const Screenshot shot(Shoot(work, "MainMenu"));
  ASSERT_TRUE(shot.ok());
  // The play button: 200 x 50 pixels, 10 below the centre. Its left end is plain button colour;
  // its middle holds the white caption.
  EXPECT_GT(shot.ShareNear(224, 172, 250, 210, kAccent), 0.9);
  EXPECT_GT(shot.ShareNear(270, 170, 370, 196, kLabel), 0.05) << "the caption is drawn on the button";
  // The hero button below it.
  EXPECT_GT(shot.ShareNear(224, 235, 250, 262, kButton), 0.9);
}

TEST_F(MenuScreens, TheLevelSelectionShowsTheGridWithOnlyTheFirstLevelOpen) {
  const Screenshot shot(Shoot(work, "LevelSelection"));
  ASSERT_TRUE(shot.ok());
  // Level 1 at the grid's top left (95 x 80 pixels around (155, 132)), level 2 next to it.
  EXPECT_GT(shot.ShareNear(112, 96, 130, 110, kButton), 0.9) << "level 1 is open";
  EXPECT_GT(shot.ShareNear(140, 100, 170, 145, kLabel), 0.05) << "its number is drawn";
  EXPECT_LT(shot.ShareNear(222, 96, 240, 110, kButton), 0.1) << "level 2 is shown locked";
  // A padlock in the top right corner of each locked tile (level 2, the last of the first row),
  // none on the open level 1.
  EXPECT_GT(shot.ShareNear(289, 109, 299, 118, kGold), 0.3) << "level 2 carries a padlock";
  EXPECT_GT(shot.ShareNear(509, 109, 519, 118, kGold), 0.3) << "level 4 carries a padlock";
  EXPECT_LT(shot.ShareNear(179, 109, 189, 118, kGold), 0.02) << "the open level 1 has none";
  // The unlock button in the bottom right corner.
  EXPECT_GT(shot.ShareNear(440, 310, 455, 322, kAccent), 0.9);
}

}  // namespace
}  // namespace e2e
