// Broken contracts: debug and test builds stop with the likely cause; release builds log it and
// take the safe path (or stop where there is none).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Contract.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

using namespace eng;

namespace {

TEST(Contract, AContractThatHoldsSaysNothing) {
  LogCapture log;
  EXPECT_TRUE(contract::Holds(true, "never shown"));
  EXPECT_TRUE(log.lines().empty());
}

TEST(ContractDeathTest, ATestBuildStopsWithTheCauseAndThePlace) {
  EXPECT_EQ(contract::Policy(), contract::OnBreach::Stop);
  EXPECT_DEATH(contract::Holds(false, "the widget was never registered"),
               "Broken contract: the widget was never registered \\(Contract_test.cpp:[0-9]+\\)");
}

TEST(Contract, AReleaseBuildLogsAnErrorLineAndGoesOn) {
  const contract::ScopedPolicy release(contract::OnBreach::LogAndContinue);
  LogCapture log;
  EXPECT_FALSE(contract::Holds(false, "the widget was never registered"));
  EXPECT_EQ(log.count(LogLevel::Error, "Broken contract: the widget was never registered (Contract_test.cpp:"), 1);
}

TEST(Contract, ACauseNamingValuesIsWrittenOnlyWhenTheContractIsBroken) {
  const contract::ScopedPolicy release(contract::OnBreach::LogAndContinue);
  LogCapture log;
  int described = 0;
  const auto cause = [&] {
    ++described;
    return "slot " + std::to_string(7) + " of 4";
  };
  EXPECT_TRUE(contract::Holds(true, cause));
  EXPECT_EQ(described, 0) << "a check that holds builds no text";
  EXPECT_FALSE(contract::Holds(false, cause));
  EXPECT_EQ(described, 1);
  EXPECT_EQ(log.count(LogLevel::Error, "Broken contract: slot 7 of 4 (Contract_test.cpp:"), 1);
}

TEST(ContractDeathTest, ADeadReferenceIsNeverDereferenced) {
  World world;
  GameObject& object = world.CreateObject("Gone");
  const Ref<GameObject> ref(object);
  world.Destroy(object);
  world.Step(0.02);
  ASSERT_FALSE(ref);
  EXPECT_DEATH((void)*ref, "Ref<eng::GameObject> used with no live target \\(destroyed, or never set\\)");
  EXPECT_DEATH((void)ref->name, "used with no live target");
  // Not even a release build can hand back an object that is not there.
  const contract::ScopedPolicy release(contract::OnBreach::LogAndContinue);
  EXPECT_DEATH((void)*ref, "used with no live target");
}

// A system that asks for the active scene when the world destroys it, after the scenes are gone.
struct AskingAtTeardown : WorldSystem {
  explicit AskingAtTeardown(World& world) : world(world) {}
  ~AskingAtTeardown() override {
    if (answer) *answer = world.activeScene().name();
  }
  World& world;
  std::string* answer = nullptr;
};

TEST(ContractDeathTest, TheActiveSceneIsAskedForWhenThereIsNone) {
  EXPECT_DEATH(
      {
        std::string answer;
        World world;
        world.system<AskingAtTeardown>().answer = &answer;
      },
      "World::activeScene\\(\\) with no active scene");
}

TEST(Contract, AReleaseBuildAnswersAnEmptyStandInSceneWhenThereIsNone) {
  const contract::ScopedPolicy release(contract::OnBreach::LogAndContinue);
  LogCapture log;
  std::string answer;
  {
    World world;
    world.system<AskingAtTeardown>().answer = &answer;
  }
  EXPECT_EQ(answer, "None");
  EXPECT_EQ(log.count(LogLevel::Error, "World::activeScene() with no active scene"), 1);
}

}  // namespace
