#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CaseName.h"
#include "engine/audio/Audio.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/ConfigDirectory.h"
#include "engine/services/Json.h"
#include "game/GameFixture.h"
#include "game/settings/SettingSteps.h"
#include "game/settings/Settings.h"
#include "game/settings/SettingsFile.h"

using namespace game;
using game::test::GameFixture;

namespace {

// The names have to match those in Qualities(), which is the list the loader accepts and quotes in
// its warning.
const eng::RenderQuality kPresets[] = {{"low"}, {"medium"}, {"high"}};

class PlayerSettingsFile : public GameFixture {
 protected:
  // Sets the presets before each test, with low as the quality used by default.
  PlayerSettingsFile() { Settings::SetQualityPresets(kPresets, "low"); }

  std::vector<std::string> Qualities() const { return {"low", "medium", "high"}; }
  // A missing file and an empty one both read as "" here, so tests that care about the difference
  // ask files::Exists.
  std::string FileText() const { return eng::files::ReadAll(SettingsFile::Path()).value_or(""); }
  // Finds the copies of damaged files by the start of their name; whatever follows the prefix is
  // left open.
  std::vector<std::string> Backups() const {
    std::vector<std::string> found;
    for (const std::string& name : data_.Entries()) {
      if (name.starts_with("settings.json.bak-")) found.push_back(name);
    }
    return found;
  }
};

// The three volumes differ, so keys mixed up between saving and loading would show. The music
// volume of 0 checks that a valid zero isn't taken for a missing value.
PlayerSettings Changed() {
  PlayerSettings s;
  s.width = 1600;
  s.height = 900;
  s.fullscreen = true;
  s.vsync = false;
  s.quality = "high";
  s.masterVolume = 70;
  s.musicVolume = 0;
  s.effectsVolume = 40;
  s.controls = ControlScheme::OnScreen;
  s.invertPitch = true;
  return s;
}

TEST_F(PlayerSettingsFile, SavedSettingsComeBackAsTheyWere) {
  ASSERT_TRUE(SettingsFile::Save(Changed()));
  // The loader is given plain defaults to fall back on, so the changed values can only have come
  // from the file.
  EXPECT_EQ(SettingsFile::Load(PlayerSettings{}, Qualities()), Changed());
  // The control scheme is stored by name, not as the enum's number, so reordering the enum does
  // not change what a saved file means.
  EXPECT_NE(FileText().find("\"controls\": \"onScreen\""), std::string::npos) << FileText();
  EXPECT_TRUE(Backups().empty());
}

// No file is the normal state of a first start, not damage: no warning, and no file created just
// by loading.
TEST_F(PlayerSettingsFile, WithoutAFileTheDefaultsHoldAndNothingIsWritten) {
  EXPECT_EQ(SettingsFile::Load(PlayerSettings{}, Qualities()), PlayerSettings{});
  EXPECT_FALSE(eng::files::Exists(SettingsFile::Path()));
  EXPECT_FALSE(log_.contains("settings"));
}

TEST_F(PlayerSettingsFile, UnknownKeysAreIgnoredAndMissingKeysTakeTheirDefaults) {
  // One known key among two unknown ones, the second holding a nested object, so skipping has to
  // work for whole structures too.
  ASSERT_TRUE(eng::files::WriteAtomic(SettingsFile::Path(), R"({"musicVolume": 30, "colourBlind": true, "future": {"a": 1}})"));
  PlayerSettings expected;
  expected.musicVolume = 30;
  EXPECT_EQ(SettingsFile::Load(PlayerSettings{}, Qualities()), expected);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "settings"), 0);
}

struct DamagedFile {
  // Also serves as the name of the test case, through NamedBy below.
  const char* what;
  std::string text;
  const char* reason;  // part of the warning line
};

class DamagedSettingsFile : public PlayerSettingsFile, public ::testing::WithParamInterface<DamagedFile> {};

// A damaged file: one warning naming the fault, the defaults (written back), and the old bytes kept.
TEST_P(DamagedSettingsFile, IsResetToTheDefaultsWithAWarningAndKeptAside) {
  const DamagedFile& c = GetParam();
  ASSERT_TRUE(eng::files::WriteAtomic(SettingsFile::Path(), c.text));
  EXPECT_EQ(SettingsFile::Load(PlayerSettings{}, Qualities()), PlayerSettings{});
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "is damaged"), 1);
  EXPECT_TRUE(log_.contains(c.reason)) << "no \"" << c.reason << "\" in the log";
  const std::vector<std::string> backups = Backups();
  // The next line takes the first backup, so the test stops here unless there is exactly one.
  ASSERT_EQ(backups.size(), 1u);
  // The copy has to hold the same bytes as the damaged file, including for the empty one and the
  // one that is too large.
  EXPECT_EQ(eng::files::ReadAll(data_.path() / backups[0]), c.text);
  EXPECT_EQ(FileText(), eng::ToIndentedJson(SettingsToJson(PlayerSettings{})));
  // The reset file loads quietly next time.
  log_.clear();
  EXPECT_EQ(SettingsFile::Load(PlayerSettings{}, Qualities()), PlayerSettings{});
  EXPECT_FALSE(log_.contains("is damaged"));
}

// A single bad value resets the whole file, not just its own key. An empty file counts as damaged,
// unlike a missing one. With both sizes too small, the warning is expected to name the width. The
// padded file is well-formed JSON with an unknown key, which would otherwise be ignored, so only
// its size of over 70 * 1024 = 71680 bytes can reject it. The brackets are balanced for the same
// reason: depth is the only fault looked for.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedSettingsFile,
    ::testing::Values(DamagedFile{"not JSON", R"({"width": 1280,)", "settings.json"},
                      DamagedFile{"empty", "", "settings.json"},
                      DamagedFile{"an array", "[1280, 720]", "not an object"},
                      DamagedFile{"width as text", R"({"width": "wide"})", "\"width\" is a string"},
                      DamagedFile{"full screen as a number", R"({"fullscreen": 1})", "\"fullscreen\""},
                      DamagedFile{"volume as a fraction", R"({"masterVolume": 0.5})", "\"masterVolume\""},
                      DamagedFile{"volume above 100", R"({"musicVolume": 101})", "within 0..100"},
                      DamagedFile{"negative volume", R"({"effectsVolume": -10})", "\"effectsVolume\""},
                      DamagedFile{"window too small", R"({"width": 100, "height": 100})", "\"width\""},
                      DamagedFile{"height past 4320", R"({"height": 100000})", "\"height\""},
                      DamagedFile{"unknown quality", R"({"quality": "ultra"})", "one of \"low\", \"medium\", \"high\""},
                      DamagedFile{"unknown scheme", R"({"controls": "gamepad"})", "\"controls\""},
                      DamagedFile{"too big", "{\"pad\": \"" + std::string(70 * 1024, 'x') + "\"}", "larger than 65536 bytes"},
                      DamagedFile{"nested too deep", std::string(100, '[') + std::string(100, ']'), "nested deeper"}),
    test_names::NamedBy([](const DamagedFile& c) { return c.what; }));

TEST_F(PlayerSettingsFile, AFailedSaveSaysSoAndTheSettingsHoldForTheRun) {
  // An ordinary file stands where a directory is needed, so blocker/config can't be created and
  // the save has to fail.
  const std::filesystem::path blocker = data_.path() / "blocker";
  ASSERT_TRUE(eng::files::WriteAtomic(blocker, "a file where the configuration directory should be"));
  eng::ConfigDirectory().SetOverride(blocker / "config");
  Settings::Change(world_, [](PlayerSettings& s) { s.musicVolume = 20; });
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "The settings could not be saved"), 1);
  // The change holds in memory and reaches the music bus, 20 percent as 0.2, although nothing was
  // written.
  EXPECT_EQ(Settings::Current().musicVolume, 20);
  EXPECT_FLOAT_EQ(eng::Audio::Of(world_).BusVolume(eng::AudioBus::Music), 0.2f);
}

TEST_F(PlayerSettingsFile, AChangeIsSavedAndAppliedAtOnce) {
  Settings::Load(world_);
  Settings::Change(world_, [](PlayerSettings& s) { s = Changed(); });
  // Read back from disk rather than from Settings, to show that the change was saved without a
  // separate call.
  EXPECT_EQ(SettingsFile::Load(PlayerSettings{}, Qualities()), Changed());
  eng::Audio& audio = eng::Audio::Of(world_);
  // Percentages become fractions: the master volume goes to the audio system itself, music and
  // effects each to their own bus.
  EXPECT_FLOAT_EQ(audio.volume, 0.7f);
  EXPECT_FLOAT_EQ(audio.BusVolume(eng::AudioBus::Music), 0.0f);
  EXPECT_FLOAT_EQ(audio.BusVolume(eng::AudioBus::Effects), 0.4f);
  EXPECT_STREQ(world_.system<eng::RenderWorld>().quality.name, "high");
  EXPECT_EQ(world_.time().vSyncCount, 0);
  // The size is read from the request below, so there has to be one.
  ASSERT_TRUE(world_.app().windowRequest.has_value());
  EXPECT_EQ(world_.app().windowRequest->width, 1600);
  EXPECT_TRUE(world_.app().windowRequest->fullscreen);
}

TEST_F(PlayerSettingsFile, ARunsQualityOverrideIsAppliedButNeverSaved) {
  Settings::Load(world_);
  ASSERT_TRUE(Settings::OverrideQuality(world_, "medium"));
  // An unknown preset is refused and leaves the earlier override in place, as the check for medium
  // below shows.
  EXPECT_FALSE(Settings::OverrideQuality(world_, "ultra"));
  // Changes something other than the quality, which writes the file while the override is in
  // force. The file must then say low, the player's own choice, and not medium.
  Settings::Change(world_, [](PlayerSettings& s) { s.musicVolume = 50; });
  EXPECT_STREQ(world_.system<eng::RenderWorld>().quality.name, "medium");
  EXPECT_EQ(SettingsFile::Load(PlayerSettings{}, Qualities()).quality, "low");
  // Picking a preset on the screen ends the override.
  Settings::Change(world_, [](PlayerSettings& s) { s.quality = "high"; });
  EXPECT_EQ(Settings::QualityInUse(), "high");
}

// Steps one settings object through each kind of setting in turn, so later checks build on what
// earlier steps left. Lists wrap around: one step back from low, the first quality, lands on high,
// the last.
TEST(SettingSteps, ChoicesWrapSwitchesFlipAndVolumesStayInRange) {
  const std::vector<std::string> qualities = {"low", "medium", "high"};
  PlayerSettings s;
  StepSetting(s, Setting::Quality, -1, qualities);
  EXPECT_EQ(s.quality, "high");
  StepSetting(s, Setting::Resolution, +1, qualities);
  EXPECT_EQ(SettingText(s, Setting::Resolution), "1366 × 768");
  s.width = 1300;  // from the file, not offered: the first step lands on the nearest offered size
  StepSetting(s, Setting::Resolution, +1, qualities);
  // 1300 is 20 away from 1280 and 66 from 1366, so the step lands on 1280 although it was a step
  // up.
  EXPECT_EQ(SettingText(s, Setting::Resolution), "1280 × 720");
  StepSetting(s, Setting::MasterVolume, +1, qualities);
  EXPECT_EQ(s.masterVolume, 100);
  // Volumes stop at their ends instead of wrapping like the lists: down from 5 ends at 0, just as
  // up ended at 100 above.
  s.musicVolume = 5;
  StepSetting(s, Setting::MusicVolume, -1, qualities);
  EXPECT_EQ(s.musicVolume, 0);
  // The expected text is Chinese for on-screen keys.
  StepSetting(s, Setting::Controls, -1, qualities);
  EXPECT_EQ(SettingText(s, Setting::Controls), "屏幕按键");
  // A switch has two positions, so a step back turns it on just as a step forward would; the
  // expected text is Chinese for on.
  StepSetting(s, Setting::InvertPitch, -1, qualities);
  EXPECT_EQ(SettingText(s, Setting::InvertPitch), "开");
}

}  // namespace
