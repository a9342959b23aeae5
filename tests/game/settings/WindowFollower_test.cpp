// The settings follow the window as the player changes it by hand (F11, dragging its edges): the
// values change at once, the file once the window keeps still, and only in what the player changed.

#include "game/settings/WindowFollower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/settings/Settings.h"
#include "game/settings/SettingsFile.h"

namespace game::test {
namespace {

const eng::RenderQuality kPresets[] = {{"low"}, {"medium"}, {"high"}};

class WindowSettings : public GameFixture {
 protected:
  WindowSettings() {
    Settings::SetQualityPresets(kPresets, "low");
    Settings::Load(world_);
  }
  // The window as it opened, then its first frame.
  void Opened(int width, int height) {
    world_.app().window = {width, height, false};
    Frame();
  }
  void Frame() { world_.Step(1.0 / 60.0); }
  // The window as the runtime reports it after the player's change, then one frame.
  void Window(int width, int height, bool fullscreen) {
    world_.app().window = {width, height, fullscreen};
    Frame();
  }
  PlayerSettings Stored() const {
    const std::vector<std::string> qualities = {"low", "medium", "high"};
    return SettingsFile::Load(Settings::Defaults(), qualities);
  }
  bool Saved() const { return eng::files::Exists(SettingsFile::Path()); }
};

TEST_F(WindowSettings, ADragResizeIsTakenAtOnceAndSavedOnceTheWindowKeepsStill) {
  Opened(1280, 720);
  for (int i = 1; i <= 30; ++i) {
    Window(1280 + 10 * i, 720 + 5 * i, false);  // a frame's worth of drag each
    EXPECT_EQ(Settings::Current().width, 1280 + 10 * i);
    ASSERT_FALSE(Saved()) << "no save while the size still moves, frame " << i;
  }
  const int revision = Settings::revision();
  StepSeconds(world_, Settings::kWindowSettleSeconds - 0.1);
  EXPECT_FALSE(Saved());
  StepSeconds(world_, 0.2);
  ASSERT_TRUE(Saved());
  EXPECT_EQ(Stored().width, 1580);
  EXPECT_EQ(Stored().height, 870);
  EXPECT_EQ(Settings::revision(), revision);
  std::filesystem::remove(SettingsFile::Path());
  StepSeconds(world_, 2);
  EXPECT_FALSE(Saved()) << "saved once, not again every frame";
}

TEST_F(WindowSettings, FullScreenFlowsAloneAndASizeOutOfRangeIsKeptInIt) {
  // A run sized by the command line: the window is 800 wide, the settings say 1280.
  Opened(800, 600);
  Window(800, 600, true);  // F11
  EXPECT_TRUE(Settings::Current().fullscreen);
  EXPECT_EQ(Settings::Current().width, 1280) << "the command line's size stays out of the settings";
  Settings::SaveUnsaved();  // the run ends before the change settles
  EXPECT_TRUE(Stored().fullscreen);

  Window(800, 600, false);
  Window(300, 200, false);  // dragged smaller than the settings allow
  EXPECT_EQ(Settings::Current().width, PlayerSettings::kMinWidth);
  EXPECT_EQ(Settings::Current().height, PlayerSettings::kMinHeight);
  StepSeconds(world_, 1);
  EXPECT_EQ(Stored().width, PlayerSettings::kMinWidth) << "a file the next start reads without a reset";
  EXPECT_FALSE(log_.contains("damaged"));
}

// The settings screen's own change asks for the window; the window then matches: nothing to follow.
TEST_F(WindowSettings, TheWindowFollowingTheSettingsChangesNothing) {
  Opened(1280, 720);
  Settings::Change(world_, [](PlayerSettings& s) { s.width = 1024, s.height = 576; });
  std::filesystem::remove(SettingsFile::Path());
  const int revision = Settings::revision();
  Window(1024, 576, false);
  StepSeconds(world_, 1);
  EXPECT_EQ(Settings::revision(), revision);
  EXPECT_FALSE(Saved());
}

}  // namespace
}  // namespace game::test
