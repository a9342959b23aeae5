// Combat end to end, headless, in the real gameplay scene and driven only by input: shooting an
// enemy robot with the HUD's fire button completes its objective, the wheel switches weapons on the HUD, water drowns the
// hero, and every level in the catalogue has a playthrough script that wins it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "content/catalog/Droids.h"
#include "content/catalog/Levels.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

nlohmann::json Dump(const TempDirectory& work) {
  return nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false);
}

// Frames of one physics step each, so that a wheel notch held for one frame is one switch.
RunResult PlayLevel(const TempDirectory& work, int level, const std::string& scriptPath, double seconds = 0) {
  std::vector<std::string> args{"--headless", "--scene", "GamePlay", "--level", std::to_string(level), "--frame-time",
                                "0.02", "--script", scriptPath, "--dump-state", (work / "s.json").string()};
  if (seconds > 0) {
    args.push_back("--seconds");
    args.push_back(std::to_string(seconds));
  }
  return RunGame(args, work);
}

TEST(Combat, ShootingTheFirstRobotCompletesItsObjectiveAndTheWheelSwitchesTheHudsWeapon) {
  TempDirectory work;
  const std::string script = WriteFile(work, "fight.jsonl",
                                       R"({"t":0.5,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":0.8,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":1.1,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":1.4,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":1.7,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":2.0,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":2.3,"click":"Canvas/FireButton"})"
                                       "\n"
                                       R"({"t":3.5,"axis":"Mouse ScrollWheel","value":0.1})"
                                       "\n"
                                       R"({"t":3.52,"axis":"Mouse ScrollWheel","value":0})"
                                       "\n"
                                       R"({"t":4,"quit":true})"
                                       "\n");
  const RunResult run = PlayLevel(work, 1, script);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("[info] Robot destroyed: EnemyRobot1"), std::string::npos) << run.out;
  const nlohmann::json state = Dump(work);
  EXPECT_EQ(state["session"]["Objectives"], 1) << "one of level 1's two objectives is done";
  ASSERT_TRUE(state["enemies"].is_array());
  EXPECT_EQ(state["enemies"][0]["name"], "EnemyRobot1");
  EXPECT_EQ(state["enemies"][0]["destroyed"], true);
  EXPECT_EQ(state["enemies"][1]["destroyed"], false);
  const nlohmann::json& hud = state["weaponsHud"];
  EXPECT_EQ(hud["bound"], true);
  EXPECT_EQ(hud["currentWeapon"], 1);
  EXPECT_EQ(hud["weaponIcon"], "icon_Minigun");
  EXPECT_EQ(hud["bulletCount"], "80/80");
  EXPECT_EQ(hud["hpText"], "200");
  // The HUD's feedback: the shots that hurt the robot marked, the last one as a kill, its blast
  // ahead of the eagle felt and already settled.
  const nlohmann::json& feedback = state["feedback"];
  EXPECT_EQ(feedback["kills"], 1);
  EXPECT_GE(feedback["hits"].get<int>(), 1);
  EXPECT_EQ(feedback["killMark"], 0);
  EXPECT_GE(feedback["blastsFelt"].get<int>(), 1);
  EXPECT_EQ(feedback["shakeAmplitude"], 0);
  EXPECT_EQ(feedback["lowHealthWarning"], false);
}

// The player's fire controls, each held for two seconds at the spawn point: the current weapon
// fires as the launcher's rate allows, the counter follows the rounds, and the guns hold the
// first robot in their aim. The help screen's "左键开火" is true.
struct HeldFire {
  const char* name;
  const char* press;
  const char* release;
};

class FireControl : public testing::TestWithParam<HeldFire> {};

TEST_P(FireControl, HeldTwoSecondsAtTheSpawnFiresTheCurrentWeapon) {
  TempDirectory work;
  const std::string script =
      WriteFile(work, "hold.jsonl", "{\"t\":0.5," + std::string(GetParam().press) + "}\n{\"t\":2.5," + GetParam().release + "}\n");
  const RunResult run = PlayLevel(work, 1, script, 3);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const nlohmann::json hud = Dump(work)["weaponsHud"];
  // The gun fires more than twice its rate apart: a handful of rounds in two seconds, not one.
  EXPECT_GE(hud["shotsFired"].get<int>(), 5) << hud;
  const std::string counter = hud["bulletCount"];
  EXPECT_EQ(counter, std::to_string(30 - hud["shotsFired"].get<int>()) + "/30") << "the counter follows every round";
  EXPECT_NE(run.out.find("[info] Robot destroyed: EnemyRobot1"), std::string::npos) << "shots go where the guns aim";
}

INSTANTIATE_TEST_SUITE_P(
    Held, FireControl,
    testing::Values(HeldFire{"Fire1", R"("button":"Fire1","down":true)", R"("button":"Fire1","down":false)"},
                    HeldFire{"LeftMouse", R"("mouse":"left","down":true)", R"("mouse":"left","down":false)"},
                    HeldFire{"LeftCtrl", R"("key":"left ctrl","down":true)", R"("key":"left ctrl","down":false)"}),
    [](const testing::TestParamInfo<HeldFire>& info) { return std::string(info.param.name); });

// Up over the first robot, forward across the bank, and down into the river.
TEST(Combat, FlyingIntoTheRiverDrownsTheHeroAndLosesWithReasonOne) {
  TempDirectory work;
  const std::string script = WriteFile(work, "swim.jsonl",
                                       R"({"t":0.5,"axis":"Shift","value":1})"
                                       "\n"
                                       R"({"t":2.3,"axis":"Shift","value":0})"
                                       "\n"
                                       R"({"t":2.5,"axis":"Vertical","value":1})"
                                       "\n"
                                       R"({"t":10,"axis":"Shift","value":-1})"
                                       "\n"
                                       R"({"t":16,"quit":true})"
                                       "\n");
  const RunResult run = PlayLevel(work, 1, script);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("[info] Water Death"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("关卡失败"), std::string::npos) << run.out;
  const nlohmann::json state = Dump(work);
  EXPECT_EQ(state["session"]["GameStatus"], "Loose");
}

// Input only: keys, buttons, axes and the pointer; no messages and no objective shortcut. Every
// level of the catalogue has its playthrough: a level added without one fails here.
class Playthrough : public testing::TestWithParam<int> {};

TEST_P(Playthrough, WinsItsLevelByInputAlone) {
  const int level = GetParam();
  const std::filesystem::path file = std::filesystem::path(SKYPATROL_SOURCE_DIR) / "content" / "playthroughs" /
                                     ("level" + std::to_string(level) + ".jsonl");
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << "level " << level << " has no playthrough: " << file;
  const std::string text = ReadFile(file.string());
  ASSERT_FALSE(text.empty()) << file;
  EXPECT_EQ(text.find("\"send\""), std::string::npos) << file;
  EXPECT_EQ(text.find("TaskButton"), std::string::npos) << file;
  TempDirectory work;
  const RunResult run = PlayLevel(work, level, file.string());
  ASSERT_EQ(run.exitCode, 0) << file << run.out << run.err;
  const bool won = run.out.find("[info] 关卡胜利") != std::string::npos || run.out.find("[info] 关卡完成") != std::string::npos;
  EXPECT_TRUE(won) << "level " << level << "\n" << run.out;
  EXPECT_EQ(run.out.find("关卡失败"), std::string::npos) << "level " << level;
  EXPECT_EQ(Dump(work)["session"]["Objectives"], 0) << "level " << level;
  if (level == 1) {
    // On the way, the eagle turns into the police car and back.
    const size_t car = run.out.find("[info] 切换成车");
    EXPECT_NE(car, std::string::npos);
    EXPECT_NE(run.out.find("[info] 切换机器人", car == std::string::npos ? 0 : car), std::string::npos);
  }
}

// The playthroughs fight as a player must: the hero is hurt on the way and destroys at least one
// droid or tank, and no level ends with all its droids still asleep.
int DroidsPlacedIn(int level) {
  int n = 0;
  for (const content::catalog::DroidPlacement& p : content::catalog::Levels()[static_cast<size_t>(level - 1)].droids) {
    n += content::catalog::FindDroid(p.templateName) ? 1 : 0;
  }
  return n;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class FightingPlaythrough : public testing::TestWithParam<int> {};

TEST_P(FightingPlaythrough, HurtsTheHeroAndDestroysAnEnemyOnTheWay) {
  const int level = GetParam();
  const std::filesystem::path file = std::filesystem::path(SKYPATROL_SOURCE_DIR) / "content" / "playthroughs" /
                                     ("level" + std::to_string(level) + ".jsonl");
  TempDirectory work;
  const RunResult run = PlayLevel(work, level, file.string());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const nlohmann::json state = Dump(work);
  EXPECT_LT(state["feedback"]["healthFraction"].get<double>(), 1.0) << "level " << level << ": the hero was never hurt";
  const int placed = DroidsPlacedIn(level);
  int standing = 0, asleep = 0;
  if (state.contains("droids") && state["droids"].is_object()) {
    for (const nlohmann::json& droid : state["droids"]["list"]) {
      standing += droid["state"] != "dead" ? 1 : 0;
      asleep += droid["state"] == "asleep" ? 1 : 0;
    }
  } else {
    asleep = standing = placed;  // no droid ever woke to report
  }
  const int destroyed = placed - standing + Count(run.out, "[info] Tank destroyed: ");
  EXPECT_GE(destroyed, 1) << "level " << level << ": no droid or tank destroyed on the way";
  if (placed > 0) {
    EXPECT_LT(asleep, placed) << "level " << level << ": every droid slept through the level";
  }
}

// The enemies are dangerous: a player who plays a level's way without ever firing is destroyed
// (not timed out) in these levels.
class UnarmedPlaythrough : public testing::TestWithParam<int> {};

TEST_P(UnarmedPlaythrough, EndsWithTheHeroDestroyed) {
  const int level = GetParam();
  const std::filesystem::path file = std::filesystem::path(SKYPATROL_SOURCE_DIR) / "content" / "playthroughs" /
                                     ("level" + std::to_string(level) + ".jsonl");
  std::istringstream lines(ReadFile(file.string()));
  std::string unarmed;
  int dropped = 0;
  for (std::string line; std::getline(lines, line);) {
    const bool fires = line.find("\"Fire1\"") != std::string::npos || line.find("\"Fire2\"") != std::string::npos ||
                       line.find("\"left ctrl\"") != std::string::npos || line.find("\"left alt\"") != std::string::npos ||
                       line.find("\"mouse\"") != std::string::npos || line.find("FireButton") != std::string::npos;
    if (fires) ++dropped;
    else unarmed += line + "\n";
  }
  ASSERT_GT(dropped, 0) << "level " << level << "'s playthrough fires";
  TempDirectory work;
  const RunResult run = PlayLevel(work, level, WriteFile(work, "unarmed.jsonl", unarmed));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("[info] Eagle health 0\n"), std::string::npos) << "level " << level << ": the hero lived\n" << run.out;
  EXPECT_EQ(Dump(work)["session"]["GameStatus"], "Loose") << "level " << level;
}

// The levels whose droids stand on the way (level 6 keeps its off it for now).
INSTANTIATE_TEST_SUITE_P(Fights, FightingPlaythrough, testing::Values(1, 2, 3, 4, 5, 7, 8),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Dangerous, UnarmedPlaythrough, testing::Values(3, 4, 5, 7, 8),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Levels, Playthrough, testing::Range(1, content::catalog::LevelCount() + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
