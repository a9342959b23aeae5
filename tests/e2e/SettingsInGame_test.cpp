// The settings screen over the pause menu of a level, headless: it opens from the pause menu, a
// change of scheme reaches the hero's input and the on-screen controls, and --dump-state tells.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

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
  ASSERT_TRUE(state.is_object());
  EXPECT_TRUE(state["settings"]["panelShown"]);
  EXPECT_EQ(state["settings"]["values"]["controls"], "onScreen");
  EXPECT_TRUE(state["input"]["isMobile"]) << "the hero now reads the on-screen controls";
  EXPECT_NE(ReadFile((work / "data" / "settings.json").string()).find("\"controls\": \"onScreen\""), std::string::npos);
}

}  // namespace
}  // namespace e2e
