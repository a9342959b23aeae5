// The level loop end to end: the gameplay scene run headless, objectives completed and levels lost
// through the automation script, the channel requests in the log, progress in the file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/services/Sha256.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// Shows the last run in this directory: each PlayLevel call writes the same s.json, so read it
// before the next run replaces it.
nlohmann::json Dump(const TempDirectory& work) {
  return nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false);
}

// The directory carries the save between runs: the progress file lands in work's data folder, so a
// second call with the same work continues that progress, while a fresh TempDirectory starts a new
// game. An empty script leaves the flag out, and the level then runs without input.
RunResult PlayLevel(const TempDirectory& work, int level, double seconds, const std::string& script) {
  std::vector<std::string> args{"--headless", "--scene", "GamePlay", "--level", std::to_string(level),
                                "--seconds", std::to_string(seconds), "--dump-state", (work / "s.json").string()};
  if (!script.empty()) {
    args.push_back("--script");
    args.push_back(WriteFile(work, "script.jsonl", script));
  }
  return RunGame(args, work);
}

// The second message wins level 1, so these times set the schedule: won at 2 s, panel at 4 s,
// freeze at 6 s.
const std::string kCompleteLevelOne =
    R"({"t":1,"send":"NimboDemo","message":"TaskComplete","arg":""})"
    "\n"
    R"({"t":2,"send":"NimboDemo","message":"TaskComplete","arg":""})"
    "\n";

// The run of 6.5 s ends half a second after the freeze. That it ends at all with timeScale at 0
// shows that --seconds does not count scaled game time.
TEST(LevelLoop, CompletingEveryObjectiveWinsTheLevelSavesLevelTwoAndFreezesTwoSecondsAfterThePanel) {
  TempDirectory work;
  const RunResult run = PlayLevel(work, 1, 6.5, kCompleteLevelOne);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(InOrder(run.out, {"New Game Creation Successful --> ", Cell("ADShowNative", "103"),
                                Cell("TestADShowNative", "103"), "[info] 关卡胜利"}))
      << run.out;
  EXPECT_EQ(run.out.find("关卡失败"), std::string::npos);

  const std::string file = ReadFile((work / "data" / "SavedGame.json").string());
  const nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(saved.is_object()) << file;
  EXPECT_EQ(saved["Level"], 2);
  // The hash covers the text itself, so key order, the four-space indent and the values all count.
  // Dumping saved again would not give this text, as nlohmann::json sorts its keys: Coins, Level,
  // RemoveAds, hashOfSaveData.
  const std::string hashed = "{\n    \"RemoveAds\": false,\n    \"Level\": 2,\n    \"Coins\": 0,\n    \"hashOfSaveData\": \"\"\n}";
  EXPECT_EQ(saved["hashOfSaveData"], eng::Sha256Hex(hashed));

  const nlohmann::json dump = Dump(work);
  EXPECT_EQ(dump["timeScale"], 0.0);
  EXPECT_EQ(dump["session"]["GameComplete"], true);
  EXPECT_EQ(dump["session"]["Objectives"], 0);
  EXPECT_EQ(dump["progress"]["Level"], 2);
}

TEST(LevelLoop, TheGameRunsOnUntilTwoSecondsAfterTheWinPanel) {
  TempDirectory work;
  // The second objective at 2 s, the panel after the 2 s win delay, the freeze 2 s later at 6 s.
  const RunResult run = PlayLevel(work, 1, 5.9, kCompleteLevelOne);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("关卡胜利"), std::string::npos);
  EXPECT_EQ(Dump(work)["timeScale"], 1.0);
}

TEST(LevelLoop, ATimedLevelLeftAloneIsLostWhenTheTimeRunsOut) {
  TempDirectory work;
  // Level 4 gives 45 s: lost at 00:00, the failed panel 2 s later.
  const RunResult run = PlayLevel(work, 4, 50, "");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(InOrder(run.out, {Cell("ADShowNative", "104"), Cell("TestADShowNative", "104"), "[info] 关卡失败"}))
      << run.out;
  EXPECT_EQ(run.out.find("关卡胜利"), std::string::npos);
  const nlohmann::json dump = Dump(work);
  EXPECT_EQ(dump["session"]["GameStatus"], "Loose");
  EXPECT_EQ(dump["level"]["time"], "00:00");
  EXPECT_EQ(dump["timeScale"], 0.0);
  EXPECT_EQ(dump["progress"]["Level"], 1) << "a lost level unlocks nothing";
}

// Three runs share one directory and their order matters: the first wins and saves level 2, the
// second must load that file unchanged, the third meets it cut in half.
TEST(LevelLoop, ProgressOutlivesTheProcessAndADamagedFileIsResetWithoutACrash) {
  TempDirectory work;
  ASSERT_EQ(PlayLevel(work, 1, 6.5, kCompleteLevelOne).exitCode, 0);
  const std::string path = (work / "data" / "SavedGame.json").string();
  const std::string won = ReadFile(path);

  const RunResult again = PlayLevel(work, 2, 0.5, "");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_NE(again.out.find("[info] Game Load Successful --> "), std::string::npos) << again.out;
  EXPECT_EQ(again.out.find("New Game Creation"), std::string::npos);
  EXPECT_EQ(again.out.find("modification"), std::string::npos);
  EXPECT_EQ(ReadFile(path), won) << "a file that passes the check is not rewritten";

  // A save torn half-way (the game itself never leaves one; another program might).
  WriteFile(work, "data/SavedGame.json", won.substr(0, won.size() / 2));
  // Half of the text lacks its closing brace and cannot parse. The log must show the warning
  // before the load, and the file must be valid again, back at level 1.
  const RunResult damaged = PlayLevel(work, 1, 0.5, "");
  ASSERT_EQ(damaged.exitCode, 0) << damaged.err;
  EXPECT_TRUE(InOrder(damaged.out, {"[warning] Save file modification detected, Resetting your progress !",
                                    "[info] Game Load Successful --> "}))
      << damaged.out;
  const nlohmann::json reset = nlohmann::json::parse(ReadFile(path), nullptr, false);
  ASSERT_TRUE(reset.is_object());
  EXPECT_EQ(reset["Level"], 1);
  EXPECT_EQ(Dump(work)["session"]["Initialized"], true);
}

TEST(LevelLoop, TheStartUpSceneHoldsTheChannelReceiverWhichSaysItIsReady) {
  TempDirectory work;
  const RunResult run = RunGame({"--headless", "--seconds", "0.5", "--channel", "shell"}, work);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Splitting the first message in two leaves open what stands between the brackets.
  EXPECT_TRUE(InOrder(run.out, {"[warning] ClientIdeMessage[", "] Awake", Cell("onReady", ""),
                                "[info] Publisher shell: onReady \"\""}))
      << run.out;
}

TEST(LevelLoop, ChannelSettingsRepliesReachTheReceiverFromTheScript) {
  TempDirectory work;
  const std::string script =
      R"({"t":0.2,"send":"ClientIdeMessage","message":"callChannel","arg":""})"
      "\n";
  const RunResult run =
      RunGame({"--headless", "--seconds", "0.5", "--script", WriteFile(work, "s.jsonl", script)}, work);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A message to a missing object only logs a warning and the run still exits with 0, so this line
  // is what proves that the receiver got it.
  EXPECT_NE(run.out.find("[info] 使用默认参数"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace e2e
