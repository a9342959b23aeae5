// The robot levels played end to end by their committed scripts: input alone wins them, and on
// the way through level 7 the robot climbs into the mech, destroys the tank with it and climbs out.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

struct RobotLevel {
  int level;
  std::string log;
  nlohmann::json state;
};

// Plays one level headless with its script from the source tree, level7.jsonl for level 7. Failed
// checks here do not stop the test, so the log is still returned for the caller's messages.
RobotLevel Play(int level) {
  const std::filesystem::path script =
      std::filesystem::path(SKYPATROL_SOURCE_DIR) / "content" / "playthroughs" / ("level" + std::to_string(level) + ".jsonl");
  const std::string text = ReadFile(script.string());
  EXPECT_FALSE(text.empty()) << script;
  // Other tests use "send" entries to deliver TaskComplete messages directly; a script with one
  // could win without playing.
  EXPECT_EQ(text.find("\"send\""), std::string::npos) << script;
  EXPECT_EQ(text.find("完成目标"), std::string::npos) << script;
  TempDirectory work;
  const RunResult run = RunGame({"--headless", "--scene", "GamePlay", "--level", std::to_string(level), "--script",
                                 script.string(), "--dump-state", (work / "s.json").string()},
                                work);
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  // With exceptions turned off, a missing or broken dump becomes a discarded value instead of
  // throwing in the parser.
  return {level, run.out, nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false)};
}

void ExpectWon(const RobotLevel& played) {
  // Either of the two lines counts as a win. A failure line anywhere in the log still rejects the
  // run, and so does an objective count other than 0 in the final state.
  const bool won = played.log.find("[info] 关卡胜利") != std::string::npos || played.log.find("[info] 关卡完成") != std::string::npos;
  EXPECT_TRUE(won) << "level " << played.level << "\n" << played.log;
  EXPECT_EQ(played.log.find("关卡失败"), std::string::npos);
  EXPECT_EQ(played.state["session"]["Objectives"], 0);
}

TEST(RobotLevels, LevelSevenIsWonOnFootAndInTheMechThatDestroysTheTank) {
  const RobotLevel played = Play(7);
  ExpectWon(played);
  // EnemyRobot2 comes last on purpose: it must fall after the robot is back on foot, not while it
  // drives the mech.
  EXPECT_TRUE(InOrder(played.log, {"[info] Robot climbs into Mech1", "[info] Robot drives Mech1", "[info] Tank destroyed: Tank1",
                                   "[info] Robot climbs out of Mech1", "[info] Robot is on foot",
                                   "[info] Robot destroyed: EnemyRobot2"}))
      << played.log;
  EXPECT_EQ(played.state["robot"]["drivingMech"], false);
  EXPECT_EQ(played.state["tanks"].size(), 0u);
}

TEST(RobotLevels, LevelEightIsWonOnFootWhileTheTanksDriveTheirRoutes) {
  const RobotLevel played = Play(8);
  ExpectWon(played);
  // Two tanks are still listed after the win, so this level does not depend on destroying them.
  EXPECT_EQ(played.state["tanks"].size(), 2u);
  EXPECT_EQ(played.state["vehiclePlayer"]["player"], "Robot");
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The screen tells the robot's player how to use the mech: at its mount point how to climb in,
// nothing while it climbs in and sits down, and at the controls how to climb out.
TEST(RobotLevels, TheScreenSaysHowToClimbIntoTheMechAndOutOfIt) {
  const std::string script = "{\"t\":0.5,\"axis\":\"Vertical\",\"value\":1}\n{\"t\":3.5,\"axis\":\"Vertical\",\"value\":0}\n"
                             "{\"t\":4.0,\"key\":\"E\",\"down\":true}\n{\"t\":4.1,\"key\":\"E\",\"down\":false}\n";
  const struct {
    double seconds;
    nlohmann::json prompt;
  } cases[] = {{1.0, nullptr}, {3.9, "按 E 登机"}, {6.0, nullptr}, {12.0, "按住 F 离开机甲"}};
  for (const auto& c : cases) {
    TempDirectory work;
    const std::string file = WriteFile(work, "mech.jsonl", script);
    const RunResult run = RunGame({"--headless", "--scene", "GamePlay", "--level", "7", "--frame-time", "0.02", "--script", file,
                                   "--seconds", std::to_string(c.seconds), "--dump-state", (work / "s.json").string()},
                                  work);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const nlohmann::json state = nlohmann::json::parse(ReadFile((work / "s.json").string()));
    EXPECT_EQ(state["mechPrompt"], c.prompt) << "after " << c.seconds << " s";
  }
}

}  // namespace
}  // namespace e2e
