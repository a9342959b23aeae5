// The menus end to end: from build index 0 with a fresh data directory, a script of clicks takes
// the player through the splash screen, the main menu and the level selection into a level; the
// SDK's rewarded-video replies, sent by the script to the receiver, unlock a level or do not.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// What one scripted run leaves behind: the process result, the state dump written by --dump-state,
// and the progress on disk. Keeping the last two apart lets a test tell what the game holds in
// memory from what it really saved.
struct FlowRun {
  RunResult result;
  nlohmann::json dump;
  nlohmann::json saved;  // the progress file
};

// Writes the script into the work directory, runs the game headless and reads both JSON files back
// once it has ended. No data directory is passed here, yet the progress file is looked for under
// work/data, so this relies on RunGame pointing the game there. Each test needs its own
// TempDirectory, or saved progress would carry over.
FlowRun PlayScript(const TempDirectory& work, double seconds, const std::string& script) {
  FlowRun run;
  run.result = RunGame({"--headless", "--seconds", std::to_string(seconds), "--script",
                        WriteFile(work, "script.jsonl", script), "--dump-state", (work / "s.json").string()},
                       work);
  // The last argument turns off parse exceptions. Text that is not valid JSON becomes a discarded
  // value, so the test still reaches its exit code check and prints the program's output instead
  // of ending in an exception here.
  run.dump = nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false);
  run.saved = nlohmann::json::parse(ReadFile((work / "data" / "SavedGame.json").string()), nullptr, false);
  return run;
}

// The splash screen waits 2.5 s; the main menu is up from then on.
const std::string kToLevelSelection =
    R"({"t":3.0,"click":"Canvas/PlayBtn"})"
    "\n";

// The run lasts 5 s, which leaves 1.5 s after the click on level 1 for the level to load before
// the state is dumped.
TEST(MenusFlow, SplashMenuAndLevelButtonOneLeadIntoLevelOneWithTheNativeAdsInOrder) {
  TempDirectory work;
  const FlowRun run = PlayScript(work, 5,
                             kToLevelSelection + R"({"t":3.5,"click":"Canvas/LevelsPanel/1"})"
                                                 "\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
  EXPECT_TRUE(InOrder(run.result.out, {Cell("onReady", ""), Cell("ADShowNative", "102"),
                                       "New Game Creation Successful --> ", Cell("ADShowNative", "105"),
                                       Cell("TestADShowNative", "101"), "[info] 开始游戏 进入关卡选择界面",
                                       Cell("ADShowNative", "102"), Cell("TestADShowNative", "102"),
                                       "[info] 点击关卡 进入游戏加载界面"}))
      << run.result.out;
  // A refused click is logged as a warning while the run carries on, so the exit code alone would
  // not show that a button was not clickable.
  EXPECT_EQ(run.result.out.find("[warning] Click"), std::string::npos) << run.result.out;

  // Indexing a const JSON value by key needs an object, so a discarded dump has to stop the test
  // before the lines below.
  ASSERT_TRUE(run.dump.is_object());
  EXPECT_EQ(run.dump["scene"], "GamePlay");
  EXPECT_EQ(run.dump["session"]["CurrentLevel"], 1);
  EXPECT_EQ(run.dump["level"]["currentLevel"], 1);
  // "Level" counts the unlocked levels, while "CurrentLevel" is the one being played. Starting
  // level 1 must leave the fresh progress at 1.
  EXPECT_EQ(run.saved["Level"], 1);
}

// The radar's targets with their types and whether its marks are bound, without what depends on
// where the hero is at the end of the run.
nlohmann::json RadarLayout(const nlohmann::json& radar) {
  nlohmann::json targets = nlohmann::json::array();
  for (const nlohmann::json& target : radar["targets"]) targets.push_back({target["name"], target["type"]});
  return {{"hero", radar["hero"]}, {"typeInfos", radar["typeInfos"]}, {"marks", radar["marks"]}, {"targets", targets}};
}

TEST(MenusFlow, ALevelEnteredFromTheMenusHasTheRadarOfTheSameLevelStartedFromTheCommandLine) {
  TempDirectory menusWork;
  const FlowRun menus = PlayScript(menusWork, 5,
                                   kToLevelSelection + R"({"t":3.5,"click":"Canvas/LevelsPanel/1"})"
                                                       "\n");
  ASSERT_EQ(menus.result.exitCode, 0) << menus.result.out << menus.result.err;
  ASSERT_EQ(menus.dump["scene"], "GamePlay");
  TempDirectory directWork;
  const RunResult direct = RunGame({"--headless", "--scene", "GamePlay", "--level", "1", "--seconds", "1",
                                    "--dump-state", (directWork / "s.json").string()},
                                   directWork);
  ASSERT_EQ(direct.exitCode, 0) << direct.out << direct.err;
  const nlohmann::json directDump = nlohmann::json::parse(ReadFile((directWork / "s.json").string()), nullptr, false);

  for (const std::string* out : {&menus.result.out, &direct.out}) {
    EXPECT_EQ(out->find("RadarSystem:"), std::string::npos) << *out;
  }
  const nlohmann::json expected = RadarLayout(directDump["radar"]);
  EXPECT_EQ(expected["marks"], true) << expected;
  EXPECT_FALSE(expected["targets"].empty()) << expected;
  EXPECT_EQ(RadarLayout(menus.dump["radar"]), expected);
}

// Progress starts at 1. The reply "callMsg" at 4.0 s raises it to 2, the reply "callFail" at 5.0 s
// must leave it at 2, and the click at 5.5 s then starts level 2. Each reply follows its own click
// on the unlock button, since the video is requested first.
TEST(MenusFlow, AWatchedVideoUnlocksLevelTwoAndAClosedOneChangesNothing) {
  TempDirectory work;
  const FlowRun run = PlayScript(work, 6.5,
                             kToLevelSelection +
                                 R"({"t":3.5,"click":"Canvas/UnlockBtn"})"
                                 "\n"
                                 R"({"t":4.0,"send":"ClientIdeMessage","message":"callMsg","arg":"ok"})"
                                 "\n"
                                 R"({"t":4.5,"click":"Canvas/UnlockBtn"})"
                                 "\n"
                                 R"({"t":5.0,"send":"ClientIdeMessage","message":"callFail","arg":"closed"})"
                                 "\n"
                                 R"({"t":5.5,"click":"Canvas/LevelsPanel/2"})"
                                 "\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
  // Cell("ADShowNative", "102") is also printed earlier, on the way through the menus. Listed
  // last, it has to come after the toast for the unfinished video, so those earlier calls cannot
  // satisfy it.
  EXPECT_TRUE(InOrder(run.result.out,
                      {Cell("TestADShowVideo", "buy"), "[info] 解锁下一关 激励视频", "[info] 接收成功",
                       Cell("ADShowTost", "已解锁一关"), Cell("TestADShowVideo", "buy"), "[info] err：closed",
                       Cell("ADShowTost", "广告未播放完，无法获取奖励"), Cell("ADShowNative", "102")}))
      << run.result.out;
  EXPECT_EQ(run.saved["Level"], 2) << "one level unlocked, and only one";
  // The file and the running game are checked separately: an unlock that was only saved, or only
  // applied in memory, fails one of the two.
  EXPECT_EQ(run.dump["progress"]["Level"], 2);
  // Level 2 was playable after the unlock: its button started it.
  EXPECT_EQ(run.dump["scene"], "GamePlay");
  EXPECT_EQ(run.dump["session"]["CurrentLevel"], 2);
}

// Opening a scene directly skips the splash screen's wait, so the clicks can begin at 0.5 s
// instead of 3.0 s.
TEST(MenusFlow, StartedInTheLevelSelectionTheReceiverExistsAndAWatchedVideoUnlocks) {
  TempDirectory work;
  const std::string script = WriteFile(work, "script.jsonl",
                                       R"({"t":0.5,"click":"Canvas/UnlockBtn"})"
                                       "\n"
                                       R"({"t":1.0,"send":"ClientIdeMessage","message":"callMsg","arg":"ok"})"
                                       "\n");
  // PlayScript has no parameter for the scene, so the run is started directly with the same kind
  // of script and dump.
  const RunResult result = RunGame({"--headless", "--scene", "LevelSelection", "--seconds", "1.5", "--script", script,
                                    "--dump-state", (work / "s.json").string()},
                                   work);
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  // The start-up scene's receiver wakes first, as in a run from build index 0, but its hand-over
  // to the splash screen does not run.
  EXPECT_TRUE(InOrder(result.out, {"[warning] ClientIdeMessage[1] Awake", Cell("onReady", ""),
                                   Cell("TestADShowVideo", "buy"), "[info] 接收成功", Cell("ADShowTost", "已解锁一关")}))
      << result.out;
  EXPECT_EQ(result.out.find("not found"), std::string::npos) << result.out;
  const nlohmann::json dump = nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false);
  EXPECT_EQ(dump["scene"], "LevelSelection") << "the start-up scene handed over to nothing";
  // One unlock from fresh progress, so 1 becomes 2, as in a run that came through the menus.
  EXPECT_EQ(dump["progress"]["Level"], 2);
}

// The first click only opens the dialogue; the second, on its confirm button, is what ends the
// run.
TEST(MenusFlow, ExitAsksFirstThenQuitsCleanlyAfterTheQuitCommand) {
  TempDirectory work;
  const FlowRun run = PlayScript(work, 10,
                             R"({"t":3.0,"click":"Canvas/ExitBtn"})"
                             "\n"
                             R"({"t":3.5,"click":"Canvas/ExitDialogue/Box/ConfirmBtn"})"
                             "\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
  // The confirm click comes at 3.5 s, and 3.5 x 60 frames a second gives 210. Running on to the 10
  // s limit would give 600, so the exact count shows that the quit, not the time limit, ended the
  // run.
  EXPECT_TRUE(InOrder(run.result.out, {Cell("ADShowQuit", ""), "[info] Run ended after 210 frames"})) << run.result.out;
  EXPECT_EQ(run.dump["scene"], "MainMenu");
}

// Next selects the second hero, whose play button must refuse the click at 3.4 s. Prev goes back
// to the first hero, and the same button must work at 3.8 s.
TEST(MenusFlow, TheHeroScreenKeepsLockedHeroesFromPlayingAndLoadsTheLevelSelection) {
  TempDirectory work;
  const FlowRun run = PlayScript(work, 5,
                             R"({"t":3.0,"click":"Canvas/HeroesBtn"})"
                             "\n"
                             R"({"t":3.2,"click":"Canvas/NextBtn"})"
                             "\n"
                             R"({"t":3.4,"click":"Canvas/PlayBtn"})"
                             "\n"
                             R"({"t":3.6,"click":"Canvas/PrevBtn"})"
                             "\n"
                             R"({"t":3.8,"click":"Canvas/PlayBtn"})"
                             "\n");
  ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
  // The warning is wanted here. The main menu has a button at the same path that also leads to the
  // level selection, so the final scene alone would not prove that the hero screen refused
  // anything.
  EXPECT_NE(run.result.out.find("[warning] Click: \"Canvas/PlayBtn\" is not interactable"), std::string::npos)
      << "the second hero needs level 3" << run.result.out;
  EXPECT_EQ(run.dump["scene"], "LevelSelection");
  // Index 0 is the first hero: browsing to the second one and being refused must not leave it
  // chosen.
  EXPECT_EQ(run.dump["session"]["CurrentPlayer"], 0);
}

}  // namespace
}  // namespace e2e
