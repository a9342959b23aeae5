// Droids end to end, headless, in the real levels and driven only by input: a far droid sleeps,
// the hero flying near wakes it, it attacks and hurts the hero, the hero's guns destroy it and its
// debris burns out while the shots go back to their pools; a turret fires at the hero in range only.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

struct Played {
  RunResult run;
  nlohmann::json state;
};

Played Play(int level, const std::string& script, double seconds) {
  TempDirectory work;
  const std::string path = WriteFile(work, "droids.jsonl", script);
  const RunResult run = RunGame({"--headless", "--scene", "GamePlay", "--level", std::to_string(level), "--frame-time", "0.02",
                                 "--script", path, "--seconds", std::to_string(seconds), "--dump-state",
                                 (work / "s.json").string()},
                                work);
  return {run, nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false)};
}

// Level 1: strafe left to the droid's line, fly up to it and shoot.
const char* kHuntTheDroid = R"({"t":0.5,"axis":"Horizontal","value":-1}
{"t":3.4167,"axis":"Horizontal","value":0}
{"t":3.5,"axis":"Vertical","value":1}
{"t":6.7,"axis":"Vertical","value":0}
{"t":6.8,"button":"Fire1","down":true}
{"t":20,"button":"Fire1","down":false}
)";

TEST(Droids, AFarDroidSleepsUntilTheHeroFliesNearThenFightsAndBurnsOut) {
  const Played early = Play(1, kHuntTheDroid, 3);
  ASSERT_EQ(early.run.exitCode, 0) << early.run.out << early.run.err;
  ASSERT_EQ(early.state["droids"]["list"].size(), 1u);
  EXPECT_EQ(early.state["droids"]["list"][0]["state"], "asleep");

  const Played fight = Play(1, kHuntTheDroid, 14);
  ASSERT_EQ(fight.run.exitCode, 0) << fight.run.out << fight.run.err;
  EXPECT_NE(fight.run.out.find("[info] Droid destroyed: HoverDroid1"), std::string::npos) << fight.run.out;
  EXPECT_NE(fight.run.out.find("[info] Eagle health 19"), std::string::npos) << "its shots hurt the hero";
  EXPECT_EQ(fight.state["droids"]["list"][0]["state"], "dead");
  EXPECT_EQ(fight.state["droids"]["burningDebris"], 1) << "its debris is burning";

  const Played after = Play(1, kHuntTheDroid, 24);
  ASSERT_EQ(after.run.exitCode, 0) << after.run.out << after.run.err;
  EXPECT_EQ(after.state["droids"]["burningDebris"], 0) << "burnt, faded and gone";
  EXPECT_EQ(after.state["droids"]["shotsInFlight"], 0) << "every shot back in its pool";
  EXPECT_EQ(after.state["droids"]["effectsOut"], 0);
  EXPECT_NE(after.state["session"]["GameStatus"], "Loose") << "the hero survived";
}

// Level 4: strafe left to the turret's line and fly up to it.
const char* kVisitTheTurret = R"({"t":0.5,"axis":"Horizontal","value":-1}
{"t":5.5,"axis":"Horizontal","value":0}
{"t":5.6,"axis":"Vertical","value":1}
{"t":12.6,"axis":"Vertical","value":0}
)";

TEST(Droids, ATurretFiresAtTheHeroOnlyOnceItIsInRange) {
  const Played far = Play(4, kVisitTheTurret, 9);
  ASSERT_EQ(far.run.exitCode, 0) << far.run.out << far.run.err;
  ASSERT_EQ(far.state["droids"]["turrets"].size(), 1u);
  EXPECT_EQ(far.state["droids"]["turrets"][0]["target"], "");
  EXPECT_EQ(far.state["droids"]["turrets"][0]["shots"], 0);

  const Played near = Play(4, kVisitTheTurret, 16);
  ASSERT_EQ(near.run.exitCode, 0) << near.run.out << near.run.err;
  EXPECT_EQ(near.state["droids"]["turrets"][0]["target"], "Hero");
  EXPECT_GT(near.state["droids"]["turrets"][0]["shots"], 0);
}

}  // namespace
}  // namespace e2e
