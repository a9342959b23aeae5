// Droids end to end, headless, in the real levels and driven only by input: a far droid sleeps,
// the hero flying near wakes it, it attacks and hurts the hero, the hero's guns destroy it and its
// debris burns out while the shots go back to their pools; a turret fires at the hero in range only.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "content/catalog/Droids.h"
#include "content/catalog/Weapons.h"
#include "game/shared/FloatText.h"

namespace e2e {
namespace {

using eng::test::TempDirectory;

// How one run ended and the world as its last frame left it. Both are held by value, so a test can
// read them after Play's directory object is gone.
struct Played {
  RunResult run;
  nlohmann::json state;
};

// Each call starts a new process at time zero and cuts it off at the given seconds, so a later
// moment is seen by replaying the script for longer, not by continuing. At 0.02 s a frame, 10 s is
// 500 frames. A broken snapshot parses to a discarded value without an exception, so tests must
// assert the exit code before they index the state.
Played Play(int level, const std::string& script, double seconds) {
  TempDirectory work;
  const std::string path = WriteFile(work, "droids.jsonl", script);
  const RunResult run = RunGame({"--headless", "--scene", "GamePlay", "--level", std::to_string(level), "--frame-time", "0.02",
                                 "--script", path, "--seconds", std::to_string(seconds), "--dump-state",
                                 (work / "s.json").string()},
                                work);
  return {run, nlohmann::json::parse(ReadFile((work / "s.json").string()), nullptr, false)};
}

// Every whole line of `log` that starts with `prefix`, in order.
std::vector<std::string> LinesStartingWith(const std::string& log, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(prefix)) lines.push_back(line);
  }
  return lines;
}

// Level 1: climb, slide right to the droid's line, hover a while, fly up towards it and shoot it as it comes.
const std::string kHuntTheDroid = R"({"t":0.5,"axis":"Shift","value":1}
{"t":1.68,"axis":"Shift","value":0}
{"t":4.18,"axis":"Slow","value":1}
{"t":4.18,"axis":"Horizontal","value":1}
{"t":9.0,"axis":"Horizontal","value":0}
{"t":24.0,"axis":"Vertical","value":1}
{"t":28.0,"axis":"Vertical","value":0}
{"t":32.50,"click":"Canvas/FireButton"}
{"t":32.80,"click":"Canvas/FireButton"}
{"t":33.10,"click":"Canvas/FireButton"}
{"t":33.40,"click":"Canvas/FireButton"}
{"t":33.70,"click":"Canvas/FireButton"}
{"t":34.00,"click":"Canvas/FireButton"}
{"t":34.30,"click":"Canvas/FireButton"}
{"t":34.60,"click":"Canvas/FireButton"}
{"t":34.90,"click":"Canvas/FireButton"}
{"t":35.20,"click":"Canvas/FireButton"}
{"t":35.50,"click":"Canvas/FireButton"}
{"t":35.80,"click":"Canvas/FireButton"}
{"t":36.10,"click":"Canvas/FireButton"}
{"t":36.40,"click":"Canvas/FireButton"}
{"t":36.70,"click":"Canvas/FireButton"}
{"t":37.00,"click":"Canvas/FireButton"}
{"t":37.30,"click":"Canvas/FireButton"}
{"t":37.60,"click":"Canvas/FireButton"}
{"t":37.90,"click":"Canvas/FireButton"}
{"t":38.20,"click":"Canvas/FireButton"}
{"t":38.50,"click":"Canvas/FireButton"}
{"t":38.80,"click":"Canvas/FireButton"}
{"t":39.10,"click":"Canvas/FireButton"}
{"t":39.40,"click":"Canvas/FireButton"}
{"t":39.70,"click":"Canvas/FireButton"}
{"t":40.00,"click":"Canvas/FireButton"}
{"t":40.30,"click":"Canvas/FireButton"}
{"t":40.60,"click":"Canvas/FireButton"}
{"t":40.90,"click":"Canvas/FireButton"}
{"t":41.20,"click":"Canvas/FireButton"}
{"t":41.50,"click":"Canvas/FireButton"}
{"t":41.80,"click":"Canvas/FireButton"}
{"t":42.10,"click":"Canvas/FireButton"}
{"t":42.40,"click":"Canvas/FireButton"}
{"t":42.70,"click":"Canvas/FireButton"}
{"t":43.00,"click":"Canvas/FireButton"}
)";

TEST(Droids, AFarDroidSleepsUntilTheHeroFliesNearThenFightsAndBurnsOut) {
  const Played early = Play(1, kHuntTheDroid, 10);
  ASSERT_EQ(early.run.exitCode, 0) << early.run.out << early.run.err;
  ASSERT_EQ(early.state["droids"]["list"].size(), 1u);
  EXPECT_EQ(early.state["droids"]["list"][0]["state"], "asleep");

  const Played fight = Play(1, kHuntTheDroid, 36);
  ASSERT_EQ(fight.run.exitCode, 0) << fight.run.out << fight.run.err;
  EXPECT_NE(fight.run.out.find("[info] Droid destroyed: HoverDroid1"), std::string::npos) << fight.run.out;
  // Its shots hurt the hero, each by one bolt's damage: the health lines, whole, count down from
  // the hero's full hit points.
  const std::vector<std::string> health = LinesStartingWith(fight.run.out, "[info] Eagle health ");
  ASSERT_FALSE(health.empty()) << "its shots hurt the hero\n" << fight.run.out;
  const float bolt = content::catalog::FindDroid("HoverDroid")->damage;
  for (size_t hit = 0; hit < health.size(); ++hit) {
    const float left = content::catalog::kHeroHitPoints - bolt * static_cast<float>(hit + 1);
    EXPECT_EQ(health[hit], "[info] Eagle health " + game::FloatText(left)) << "hit " << hit + 1;
  }
  EXPECT_EQ(fight.state["droids"]["list"][0]["state"], "dead");
  EXPECT_EQ(fight.state["droids"]["burningDebris"], 1) << "its debris is burning";

  const Played after = Play(1, kHuntTheDroid, 46);
  ASSERT_EQ(after.run.exitCode, 0) << after.run.out << after.run.err;
  EXPECT_EQ(after.state["droids"]["burningDebris"], 0) << "burnt, faded and gone";
  EXPECT_EQ(after.state["droids"]["shotsInFlight"], 0) << "every shot back in its pool";
  EXPECT_EQ(after.state["droids"]["effectsOut"], 0);
  EXPECT_NE(after.state["session"]["GameStatus"], "Loose") << "the hero survived";
}

// Level 4: climb, turn left and fly towards the turret beside the roadblock.
const std::string kVisitTheTurret = R"({"t":0.5,"axis":"Shift","value":1}
{"t":2.3,"axis":"Shift","value":0}
{"t":3.0,"axis":"TurnForce","value":1}
{"t":4.2,"axis":"TurnForce","value":0}
{"t":4.2,"axis":"Vertical","value":1}
{"t":9.4,"axis":"Vertical","value":0}
)";

// The slide to the right lasts from 4.18 to 12.5 s. The first run stops at 8 s, less than half-way
// through it (3.82 of 8.32 s); the second stops at 16 s, 3.5 s after it ended.
TEST(Droids, ATurretFiresAtTheHeroOnlyOnceItIsInRange) {
  const Played far = Play(4, kVisitTheTurret, 8);
  ASSERT_EQ(far.run.exitCode, 0) << far.run.out << far.run.err;
  ASSERT_EQ(far.state["droids"]["turrets"].size(), 1u);
  EXPECT_EQ(far.state["droids"]["turrets"][0]["target"], "");
  EXPECT_EQ(far.state["droids"]["turrets"][0]["shots"], 0);

  const Played near = Play(4, kVisitTheTurret, 16);
  ASSERT_EQ(near.run.exitCode, 0) << near.run.out << near.run.err;
  EXPECT_EQ(near.state["droids"]["turrets"][0]["target"], "Eagle");
  EXPECT_GT(near.state["droids"]["turrets"][0]["shots"], 0);
}

}  // namespace
}  // namespace e2e
