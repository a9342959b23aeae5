// The settings screen in a window, on a private virtual display: values picked by clicks are on
// disk when the game quits and in force when it starts again (the window opens at the size
// chosen), and a damaged settings file is reset with a warning.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "Screenshot.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// Each test gets its own work directory, and all runs within a test share it, so a second Run acts
// as a restart with the settings the first one left.
class SettingsWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (run scripts/setup)";
  }

  // A windowed run from the main menu; the snapshot's "settings", with the preset drawn added.
  nlohmann::json Run(const std::string& script, double seconds, const std::string& png = "") {
    std::vector<std::string> args{"--scene", "MainMenu", "--data-dir", (work / "data").string(), "--seconds",
                                  std::to_string(seconds), "--dump-state", (work / "state.json").string(), "--script",
                                  WriteFile(work, "script.jsonl", script)};
    if (!png.empty()) args.insert(args.end(), {"--screenshot", png});
    const RunResult run = RunGame(args, work, kVirtualDisplay);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // Holds the output of the latest run only; check a run's log before calling Run again.
    out = run.out;
    const nlohmann::json state = nlohmann::json::parse(ReadFile((work / "state.json").string()), nullptr, false);
    // The JSON null returned here fails the callers' is_object assertion, which prints the log,
    // instead of failing later at a key lookup.
    if (!state.is_object() || !state.contains("settings")) return nullptr;
    nlohmann::json settings = state["settings"];
    // The defaults turn a missing renderQuality or preset into an empty string, which then fails
    // the comparison rather than throwing.
    settings["drawnWith"] = state.value("renderQuality", nlohmann::json::object()).value("preset", "");
    return settings;
  }

  TempDirectory work;
  std::string out;
};

TEST_F(SettingsWindowed, ValuesPickedOnTheScreenSurviveARestartAndApply) {
  const std::string panel = "Canvas/SettingsPanel/Box/";
  // One step on each control: the resolution goes from 1280 x 720 to 1024 x 576 and the music
  // volume from 100 to 90. The script quits at 1.2 s, ahead of the 2 s limit, so the values must
  // be on disk by then.
  const nlohmann::json first = Run("{\"t\":0.3,\"click\":\"Canvas/SettingsBtn\"}\n"
                                   "{\"t\":0.4,\"click\":\"" + panel + "Resolution/Prev\"}\n"
                                   "{\"t\":0.5,\"click\":\"" + panel + "Quality/Next\"}\n"
                                   "{\"t\":0.6,\"click\":\"" + panel + "MusicVolume/Down\"}\n"
                                   "{\"t\":0.7,\"click\":\"" + panel + "Controls/Next\"}\n"
                                   "{\"t\":0.8,\"click\":\"" + panel + "InvertPitch/Toggle\"}\n"
                                   "{\"t\":0.9,\"click\":\"" + panel + "CloseBtn\"}\n"
                                   "{\"t\":1.2,\"quit\":true}\n",
                                   2);
  ASSERT_TRUE(first.is_object()) << out;
  EXPECT_FALSE(first["panelShown"]) << "closed by its button";
  EXPECT_EQ(first["applied"]["screen"], nlohmann::json::array({1024, 576})) << "the window follows at once";
  EXPECT_NE(out.find("Window set to 1024 x 576, in a window"), std::string::npos) << out;

  const std::string png = (work / "restart.png").string();
  // With an empty script nothing is clicked, so the values checked below can only come from the
  // file the first run saved.
  const nlohmann::json second = Run("", 0.5, png);
  ASSERT_TRUE(second.is_object()) << out;
  const nlohmann::json& values = second["values"];
  EXPECT_EQ(values["width"], 1024);
  EXPECT_EQ(values["height"], 576);
  EXPECT_EQ(values["quality"], "medium");
  EXPECT_EQ(values["musicVolume"], 90);
  EXPECT_EQ(values["controls"], "onScreen");
  EXPECT_EQ(values["invertPitch"], true);
  EXPECT_EQ(values["fullscreen"], false);
  // The stored value and the preset really drawn with are checked apart, since a setting could be
  // loaded without being applied.
  EXPECT_EQ(second["drawnWith"], "medium");
  EXPECT_EQ(second["applied"]["screen"], nlohmann::json::array({1024, 576}));
  const Screenshot shot = ReadScreenshot(png);
  EXPECT_EQ(shot.width, 1024) << "the window opened at the stored size";
  EXPECT_EQ(shot.height, 576);
  // The first run printed this line when it resized; out now holds the second run's log alone, so
  // its absence means no resize took place.
  EXPECT_EQ(out.find("Window set to"), std::string::npos) << "opened at that size, not resized";
}

TEST_F(SettingsWindowed, ADamagedFileIsResetWithAWarningAndKeptAside) {
  std::filesystem::create_directories(work / "data");
  // Only width has the wrong type; the volume of 40 is well formed. Finding 100 afterwards shows
  // that one bad field resets the whole file, not just itself.
  WriteFile(work, "data/settings.json", R"({"width": "wide", "musicVolume": 40})");
  const nlohmann::json settings = Run("", 0.3);
  ASSERT_TRUE(settings.is_object()) << out;
  EXPECT_NE(out.find("[warning] The settings file " + (work / "data" / "settings.json").string() +
                     " is damaged (\"width\" is a string (\"wide\"), not a whole number); the settings are reset"),
            std::string::npos)
      << out;
  EXPECT_EQ(settings["values"]["musicVolume"], 100) << "every value back to its default";
  EXPECT_EQ(settings["applied"]["screen"], nlohmann::json::array({1280, 720}));
  int backups = 0;
  for (const auto& entry : std::filesystem::directory_iterator(work / "data")) {
    // Adds 1 for each name with this prefix; whatever follows the prefix is not checked. Exactly
    // one copy must be kept for the single damaged file.
    backups += entry.path().filename().string().starts_with("settings.json.bak-");
  }
  EXPECT_EQ(backups, 1);
}

}  // namespace
}  // namespace e2e
