// The run-wide state belongs to its world: created with it, gone with it, never shared.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/channel/ActivityBridge.h"
#include "engine/channel/ActivityReplies.h"
#include "engine/core/Contract.h"
#include "engine/core/RunState.h"
#include "engine/core/StartupOptions.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

using namespace eng;

namespace {

// Puts a mark into every run-wide service of the current world.
void MarkCurrentRun() {
  StartupOptions::Current().level = 3;
  StateReport::Add("marked", [] { return nlohmann::ordered_json(true); });
  ActivityBridge::Install(std::make_unique<NullBridge>());
  ActivityReplies::Post({"Someone", "callMsg", std::string("ok")});
  Random::Game().Seed(5);
}

// True when every run-wide service of the current world is as a new world has it.
void ExpectCleanRun() {
  EXPECT_EQ(StartupOptions::Current().level, -1);
  EXPECT_TRUE(StateReport::Collect().empty());
  EXPECT_NE(dynamic_cast<RecordingBridge*>(&ActivityBridge::Current()), nullptr);
  EXPECT_EQ(ActivityReplies::pendingCount(), 0u);
  Random fresh;
  EXPECT_EQ(Random::Game().Value(), fresh.Value());
}

TEST(RunState, ANewWorldStartsCleanAndTwoWorldsShareNothing) {
  World first;
  MarkCurrentRun();
  const float afterSeed = Random(5).Value();
  {
    World second;
    ExpectCleanRun();
    MarkCurrentRun();
  }
  // The first world's state is as it was left.
  EXPECT_EQ(StartupOptions::Current().level, 3);
  EXPECT_EQ(StateReport::Collect().size(), 1u);
  EXPECT_NE(dynamic_cast<NullBridge*>(&ActivityBridge::Current()), nullptr);
  EXPECT_EQ(ActivityReplies::pendingCount(), 1u);
  EXPECT_EQ(Random::Game().Value(), afterSeed);
}

TEST(RunState, AWorldAfterAnotherOneDiedStartsClean) {
  { World first; MarkCurrentRun(); }
  World second;
  ExpectCleanRun();
}

TEST(RunState, WorldsMayDieInAnyOrder) {
  auto first = std::make_unique<World>();
  auto second = std::make_unique<World>();
  first.reset();
  EXPECT_EQ(World::Current(), second.get());
  second.reset();
  EXPECT_EQ(World::Current(), nullptr);
}

// A run-wide object that notes when it goes.
struct Departures {
  std::vector<std::string>* seen = nullptr;
};
struct Older {
  Departures* departures = nullptr;
  ~Older() {
    if (departures && departures->seen) departures->seen->push_back("older");
  }
};
struct Newer {
  Departures* departures = nullptr;
  ~Newer() {
    if (departures && departures->seen) departures->seen->push_back("newer");
  }
};

TEST(RunState, GoesAfterTheScenesNewestFirst) {
  std::vector<std::string> seen;
  Departures departures{&seen};
  {
    World world;
    world.runState().Get<Older>().departures = &departures;
    world.runState().Get<Newer>().departures = &departures;
    // A component reaching the run state while its scene is torn down.
    struct Reporter : Component {
      std::vector<std::string>* seen = nullptr;
      void OnDestroy() override {
        StateReport::Remove("reporter");
        seen->push_back("component");
      }
    };
    world.CreateObject("Reporter").AddComponent<Reporter>().seen = &seen;
    StateReport::Add("reporter", [] { return nlohmann::ordered_json(1); });
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"component", "newer", "older"}));
}

TEST(RunStateDeathTest, UsingItWithNoWorldIsABrokenContract) {
  ASSERT_EQ(World::Current(), nullptr);
  EXPECT_DEATH(StartupOptions::Current(), "no eng::World alive: create the world first");
}

TEST(RunState, WithNoWorldAReleaseBuildLogsAndUsesAStandInState) {
  ASSERT_EQ(World::Current(), nullptr);
  const contract::ScopedPolicy release(contract::OnBreach::LogAndContinue);
  LogCapture log;
  EXPECT_EQ(&RunState::Current(), &RunState::Current());
  EXPECT_EQ(log.count(LogLevel::Error, "no eng::World alive"), 2);
}

}  // namespace

// Two files may each keep a private holder of the same name; each reads its own.
namespace {
struct Holder {
  int mine = 7;
};
}  // namespace
double& OtherFileHolderValue();

TEST(RunState, SameNamedPrivateHoldersOfTwoFilesAreTwoKinds) {
  World world;
  EXPECT_EQ(RunState::Current().Get<Holder>().mine, 7);
  EXPECT_EQ(OtherFileHolderValue(), 2.5);
  OtherFileHolderValue() = 4.0;
  EXPECT_EQ(RunState::Current().Get<Holder>().mine, 7);
}
