// The settings in headless runs: the screen over the pause menu of a level (a change of scheme
// reaches the hero's input, and --dump-state tells), and --quality over the settings' preset.

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// Each click needs the screen opened by the one before, so the script's order matters: pause at
// 0.5 s, settings at 0.6 s, scheme at 0.7 s. The run ends at 1.5 s with the panel still open.
TEST(SettingsInGame, ThePauseMenuOpensTheSettingsAndTheSchemeReachesTheHero) {
  TempDirectory work;
  const RunResult run = RunGame({"--headless", "--scene", "GamePlay", "--level", "1", "--seconds", "1.5", "--dump-state",
                                 (work / "state.json").string(), "--script",
                                 WriteFile(work, "script.jsonl",
                                           "{\"t\":0.5,\"click\":\"Canvas/PauseButton\"}\n"
                                           "{\"t\":0.6,\"click\":\"Canvas/PauseMenu/Box/Settings\"}\n"
                                           "{\"t\":0.7,\"click\":\"Canvas/SettingsPanel/Box/Controls/Next\"}\n")},
                                work);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const nlohmann::json state = nlohmann::json::parse(ReadFile((work / "state.json").string()), nullptr, false);
  // A missing or broken dump parses to a discarded value, so the test must stop here before it
  // looks up keys.
  ASSERT_TRUE(state.is_object());
  EXPECT_TRUE(state["settings"]["panelShown"]);
  EXPECT_EQ(state["settings"]["values"]["controls"], "onScreen");
  EXPECT_TRUE(state["input"]["isMobile"]) << "the hero now reads the on-screen controls";
  // The panel was never closed, so the change must reach the file without that. The search
  // includes the space after the colon and so depends on the file's layout.
  EXPECT_NE(ReadFile((work / "data" / "settings.json").string()).find("\"controls\": \"onScreen\""), std::string::npos);
}

// The settings' preset is the default of every run; --quality replaces it for one run only.
TEST(SettingsInGame, QualityFromTheCommandLineHoldsForTheRunAndIsNotSaved) {
  TempDirectory work;
  const std::string stored = R"({"quality": "high", "musicVolume": 60})";
  // WriteFile creates no directories, and "data" is the directory RunGame passes when the
  // arguments name none.
  std::filesystem::create_directories(work / "data");
  WriteFile(work, "data/settings.json", stored);
  // The three runs share one data directory: no flag draws with the stored high, medium overrides
  // it, and ultra falls back to high. Had the second run saved its medium, the third would show
  // it.
  for (const auto& [flags, drawn] : {std::pair<std::vector<std::string>, std::string>{{}, "high"},
                                     {{"--quality", "medium"}, "medium"}, {{"--quality", "ultra"}, "high"}}) {
    std::vector<std::string> args{"--headless", "--seconds", "0.1", "--dump-state", (work / "state.json").string()};
    args.insert(args.end(), flags.begin(), flags.end());
    const RunResult run = RunGame(args, work);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const nlohmann::json state = nlohmann::json::parse(ReadFile((work / "state.json").string()), nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["renderQuality"]["preset"], drawn) << drawn;
    EXPECT_EQ(state["settings"]["values"]["quality"], "high");
    // The comparison is byte for byte, so even writing the same values back in another layout
    // would fail.
    EXPECT_EQ(ReadFile((work / "data" / "settings.json").string()), stored) << "the file is left as it was";
  }
}

}  // namespace
}  // namespace e2e
