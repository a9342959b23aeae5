// The sign-in calendar and the coin store end to end: coins come from a won level and from signed
// days, survive restarts in a progress file whose hash holds, and the store spends them, or says
// there are too few. Runs share one data directory, as a player's restarts do.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "engine/services/Json.h"
#include "engine/services/Sha256.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

struct GameRun {
  RunResult result;
  nlohmann::json dump;
};

// Runs from build index 0 (splash, then the main menu from 2.5 s) unless `extra` says otherwise.
GameRun Play(const TempDirectory& work, const std::string& script, std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless", "--script", WriteFile(work, "script.jsonl", script), "--dump-state",
                                (work / "s.json").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  GameRun run;
  run.result = RunGame(args, work);
  run.dump = nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false);
  return run;
}

// The progress file's coins, after checking that its hash matches its content.
int SavedCoinsWithValidHash(const TempDirectory& work) {
  const nlohmann::ordered_json saved =
      nlohmann::ordered_json::parse(ReadFile((work / "data" / "SavedGame.json").string()), nullptr, false);
  EXPECT_TRUE(saved.is_object());
  if (!saved.is_object()) return -1;
  nlohmann::ordered_json unhashed = saved;
  unhashed["hashOfSaveData"] = "";
  EXPECT_EQ(saved["hashOfSaveData"], eng::Sha256Hex(eng::ToIndentedJson(unhashed))) << saved.dump();
  return saved["Coins"].get<int>();
}

std::string Lines(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* line : lines) out += std::string(line) + "\n";
  return out;
}

const char* const kDay = "SignInCanvas/GroupView/SignInMain/TopSixGroup/Day";

TEST(SignInAndStore, AQuicklyWonLevelTwoCreditsItsCoinsAndTheStoreShowsThemAfterARestart) {
  TempDirectory work;
  const GameRun level = Play(work,
                         Lines({R"({"t":1.0,"send":"NimboDemo","message":"TaskComplete","arg":""})",
                                R"({"t":1.2,"send":"NimboDemo","message":"TaskComplete","arg":""})",
                                R"({"t":1.4,"send":"NimboDemo","message":"TaskComplete","arg":""})",
                                R"({"t":5.0,"quit":true})"}),
                         {"--scene", "GamePlay", "--level", "2"});
  ASSERT_EQ(level.result.exitCode, 0) << level.result.out << level.result.err;
  EXPECT_NE(level.result.out.find("Reward # 0-> 100 Coins"), std::string::npos) << level.result.out;
  EXPECT_EQ(level.dump["progress"]["Coins"], 100);
  EXPECT_EQ(level.dump["level"]["earnedCoins"], 100);
  EXPECT_EQ(SavedCoinsWithValidHash(work), 100);

  const GameRun menu = Play(work, Lines({R"({"t":0.5,"click":"Canvas/StoreBtn"})", R"({"t":1.5,"quit":true})"}),
                        {"--scene", "MainMenu"});
  ASSERT_EQ(menu.result.exitCode, 0) << menu.result.out << menu.result.err;
  EXPECT_EQ(menu.result.out.find("Save file modification detected"), std::string::npos) << menu.result.out;
  EXPECT_EQ(menu.dump["store"]["open"], true);
  EXPECT_EQ(menu.dump["store"]["balanceText"], "100");
}

TEST(SignInAndStore, SignedDaysCarryOverToTheNextDayAndTheirCoinsCannotBuyWhatCostsMore) {
  TempDirectory work;
  // Day one: open the calendar from the main menu, sign today, quit.
  const std::string first = Lines({R"({"t":3.0,"click":"Canvas/SignInBtn"})"}) + R"({"t":3.5,"click":")" + kDay +
                            R"(1"})" "\n" + Lines({R"({"t":4.0,"quit":true})"});
  const GameRun one = Play(work, first, {"--today", "2026-12-31T21:00"});
  ASSERT_EQ(one.result.exitCode, 0) << one.result.out << one.result.err;
  EXPECT_NE(one.result.out.find("[info] 第 1 天签到成功"), std::string::npos) << one.result.out;
  EXPECT_EQ(SavedCoinsWithValidHash(work), 20);

  // The next day, across the year's end: yesterday signed, today open; its coins reach the store,
  // where the dearest item is out of reach.
  const std::string second =
      Lines({R"({"t":3.0,"click":"Canvas/SignInBtn"})", R"({"t":3.6,"click":"SignInCanvas/GroupView/CloseBtn"})",
             R"({"t":4.0,"click":"Canvas/StoreBtn"})", R"({"t":4.8,"click":"Canvas/StorePanel/Box/Items/Paint"})",
             R"({"t":5.2,"click":"Canvas/StorePanel/Box/Items/Fuel"})", R"({"t":5.5,"quit":true})"});
  const GameRun two = Play(work, second, {"--today", "2027-01-01"});
  ASSERT_EQ(two.result.exitCode, 0) << two.result.out << two.result.err;
  const nlohmann::json& days = two.dump["signIn"]["days"];
  ASSERT_EQ(days.size(), 7u) << two.dump.dump();
  EXPECT_EQ(days[0]["dateVal"], "2026-12-31");
  EXPECT_EQ(days[0]["state"], "signed");
  EXPECT_EQ(days[1]["dateVal"], "2027-01-01");
  EXPECT_EQ(days[1]["state"], "today");
  EXPECT_EQ(two.dump["signIn"]["SignNum"], 1);
  EXPECT_EQ(two.dump["store"]["balanceText"], "20");
  EXPECT_NE(two.result.out.find(R"([info] Alert dialog "Alert": " You Don't Have Enough Coins !" [Ok])"),
            std::string::npos)
      << two.result.out;
  EXPECT_NE(two.result.out.find("behind the open alert dialog"), std::string::npos) << "the dialog is modal";
  EXPECT_EQ(two.dump["store"]["alert"]["title"], "Alert");
  EXPECT_EQ(two.dump["progress"]["Coins"], 20) << "a refused purchase changes nothing";
  EXPECT_EQ(SavedCoinsWithValidHash(work), 20);

  // Later that day: signing the second day adds its 30 coins, and 50 buy the fuel cell (no dialog).
  const std::string third = Lines({R"({"t":3.0,"click":"NativeAlert/Button"})", R"({"t":3.1,"click":"Canvas/SignInBtn"})"}) +
                            R"({"t":3.5,"click":")" + kDay + R"(2"})" "\n" +
                            Lines({R"({"t":3.7,"click":"SignInCanvas/GroupView/CloseBtn"})",
                                   R"({"t":4.0,"click":"Canvas/StoreBtn"})",
                                   R"({"t":4.8,"click":"Canvas/StorePanel/Box/Items/Fuel"})", R"({"t":5.2,"quit":true})"});
  const GameRun three = Play(work, third, {"--today", "2027-01-01T18:30"});
  ASSERT_EQ(three.result.exitCode, 0) << three.result.out << three.result.err;
  EXPECT_NE(three.result.out.find("Click: no alert dialog is open"), std::string::npos) << "a dialog does not outlive its run";
  EXPECT_NE(three.result.out.find("[info] 第 2 天签到成功"), std::string::npos) << three.result.out;
  EXPECT_EQ(three.dump["signIn"]["days"][1]["state"], "signed");
  EXPECT_EQ(three.dump["store"]["alert"], nullptr);
  EXPECT_EQ(three.dump["store"]["balanceText"], "10");
  EXPECT_EQ(SavedCoinsWithValidHash(work), 10);
}

}  // namespace
}  // namespace e2e
