#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CaseName.h"
#include "engine/core/StateReport.h"
#include "game/channel/ClientIdeMessage.h"
#include "game/flow/LevelFixture.h"
#include "game/flow/NimboDemo.h"
#include "game/flow/StartupStep.h"

using namespace game;

namespace {

class GameManagerTest : public test::LevelFixture {};

TEST_F(GameManagerTest, StartsWithTheInitialValuesOnFirstUse) {
  const GameManager& s = GameManager::Instance();
  EXPECT_FALSE(s.Initialized);
  EXPECT_EQ(s.CurrentLevel, 1);
  EXPECT_EQ(s.CurrentPlayer, 1);
  // Empty means not lost rather than undecided: a won level keeps it empty too, as the
  // win_then_loss case below expects.
  EXPECT_TRUE(s.GameStatus.empty());
  EXPECT_EQ(s.Objectives, 0);
  EXPECT_FALSE(s.SessionAd || s.GameComplete);
  // Repeated calls must hand out the same object, since callers change the session through this
  // reference.
  EXPECT_EQ(&GameManager::Instance(), &s);
}

struct TaskCase {
  int objectives;      // of the level
  int completed;       // TaskComplete calls before the one under test
  int leftAfter;
  // It moves on with the objectives but not past the last one: in a level of three it reads 2
  // after the first completion and 3 after the third, and in a level of one it stays at 1.
  int finishCountAfter;
  bool won;
  int checksEnded;  // level checks that ended the level (each plays the complete sound)
};

class TaskCompleteCases : public GameManagerTest, public ::testing::WithParamInterface<TaskCase> {};

TEST_P(TaskCompleteCases, CountsDownAndRunsTheLevelCheck) {
  const TaskCase& c = GetParam();
  BuildLevels({test::Untimed(c.objectives), test::Untimed(1)});
  Play(1);
  for (int i = 0; i < c.completed; ++i) session().TaskComplete();
  session().TaskComplete();
  EXPECT_EQ(session().Objectives, c.leftAfter);
  EXPECT_EQ(controller_->ObjectivesLeft, c.leftAfter);
  EXPECT_EQ(controller_->FinishCount, c.finishCountAfter);
  test::StepSeconds(world_, 1.2);
  EXPECT_EQ(Shown("LevelComplete"), c.won);
  // The expected list holds one complete sound for each check that ended the level, so a row with
  // 0 asks for silence and not just for a missing panel.
  EXPECT_EQ(Played(), std::vector<std::string>(static_cast<size_t>(c.checksEnded), "complete@FX_AudioSource"));
}

INSTANTIATE_TEST_SUITE_P(GameManager, TaskCompleteCases,
                         ::testing::Values(TaskCase{3, 0, 2, 2, false, 0},  // three left: next objective
                                           TaskCase{3, 2, 0, 3, true, 1},   // one left: won
                                           // none left: stays 0; the check finds the level already won
                                           TaskCase{1, 1, 0, 1, true, 1}),
                         test_names::NamedBy([](const TaskCase& c) {
                           // The name gives the number of the call under test, one more than those
                           // made before it: two earlier calls in a level of three give
                           // "completion_3_in_a_level_of_3".
                           return "completion_" + std::to_string(c.completed + 1) + "_in_a_level_of_" +
                                  std::to_string(c.objectives);
                         }));

// A win and a loss in the same frame: the first one decided holds, whatever the order.
struct BothOutcomesCase {
  const char* name;
  bool winFirst;
  const char* panel;
  const char* otherPanel;
  std::vector<std::string> sounds;
  std::vector<std::string> requests;
  // The saved level after the outcome: a win in level 1 raises it to 2, a loss leaves it at 1.
  int unlocked;
  const char* status;
  // The information line logged for whichever outcome came second and was turned down.
  const char* ignored;
};

class BothOutcomesInOneFrame : public GameManagerTest, public ::testing::WithParamInterface<BothOutcomesCase> {};

TEST_P(BothOutcomesInOneFrame, TheLevelEndsOnceWithTheFirstOutcome) {
  const BothOutcomesCase& c = GetParam();
  BuildLevels({test::Untimed(1), test::Untimed(1)}, [](Nimbo_GameController& controller) { controller.ReasonBased = true; });
  Play(1);
  StartupStep::Run();
  if (c.winFirst) {
    session().TaskComplete();
    session().GameLoose(LossReason::Drowned);
  } else {
    session().GameLoose(LossReason::Drowned);
    session().TaskComplete();
  }
  test::StepSeconds(world_, 2);
  EXPECT_TRUE(Shown(c.panel));
  EXPECT_FALSE(Shown(c.otherPanel));
  EXPECT_EQ(Played(), c.sounds);
  EXPECT_EQ(Sent(), c.requests);
  EXPECT_EQ(SaveData::Instance->Level, c.unlocked);
  EXPECT_EQ(session().GameStatus, c.status);
  EXPECT_EQ(log_.count(eng::LogLevel::Info, c.ignored), 1);
  EXPECT_EQ(log_.count("关卡胜利") + log_.count("关卡失败"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    GameManager, BothOutcomesInOneFrame,
    ::testing::Values(BothOutcomesCase{"win_then_loss", true, "LevelComplete", "LevelFailed",
                                       {"complete@FX_AudioSource"},
                                       {"ADShowNative 103", "TestADShowNative 103"}, 2, "",
                                       "GameLoose ignored: the level has already been won"},
                      BothOutcomesCase{"loss_then_win", false, "LevelFailed", "LevelComplete",
                                       {"failed@FX_AudioSource"},
                                       {"ADShowNative 104", "TestADShowNative 104"}, 1, "Loose",
                                       "TaskComplete ignored: the level has already been lost"}),
    test_names::NamedBy([](const BothOutcomesCase& c) { return std::string(c.name); }));

TEST_F(GameManagerTest, ASecondLossOnlyWarnsAndTheControllerIsToldOnceWithTheFirstReason) {
  BuildLevels({test::Untimed(2)}, [](Nimbo_GameController& c) { c.ReasonBased = true; });
  Play(1);
  session().GameLoose(LossReason::Drowned);
  session().GameLoose(LossReason::Destroyed);
  EXPECT_EQ(session().GameStatus, "Loose");
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "Game loose being called multiple times !"), 1);
  test::StepSeconds(world_, 2);
  EXPECT_EQ(log_.count("关卡失败"), 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 104", "TestADShowNative 104"}));
  EXPECT_TRUE(Shown("ReasonObject"));
  EXPECT_EQ(controller_->Game_Elements.GameOverText->text, "掉进水里") << "the reason of the first loss";
  EXPECT_EQ(Played(), std::vector<std::string>{"failed@FX_AudioSource"});
}

TEST_F(GameManagerTest, PauseAndResumeTimerSetTheControllersFlag) {
  BuildLevels({test::Untimed(1)});
  Play(1);
  session().PauseTimer();
  EXPECT_TRUE(controller_->TimerPaused);
  session().ResumeTimer();
  EXPECT_FALSE(controller_->TimerPaused);
}

TEST_F(GameManagerTest, OutsideTheGameplaySceneTheOperationsLogInsteadOfCrashing) {
  session().Objectives = 2;
  session().TaskComplete();
  session().GameLoose(LossReason::TimeRanOut);
  session().PauseTimer();
  EXPECT_EQ(session().Objectives, 1);
  EXPECT_EQ(session().GameStatus, "Loose");
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "no level controller"), 3);
}

TEST_F(GameManagerTest, NimboDemoForwardsOperationsAndScriptMessages) {
  // The forwarding component sits on the controller's own object, so messages sent to that object
  // reach it.
  BuildLevels({test::Untimed(3)}, [](Nimbo_GameController& c) { c.gameObject().AddComponent<NimboDemo>(); });
  Play(1);
  eng::GameObject& holder = controller_->gameObject();
  // The text that comes with this message has no influence: the objective is counted, 3 down to 2.
  holder.SendMessage("TaskComplete", std::string("from the script"));
  EXPECT_EQ(session().Objectives, 2);
  holder.SendMessage("PauseTimer");
  EXPECT_TRUE(controller_->TimerPaused);
  holder.SendMessage("ResumeTimer");
  EXPECT_FALSE(controller_->TimerPaused);
  holder.SendMessage("GameLoose", std::string("drowned"));
  EXPECT_TRUE(session().GameStatus.empty()) << "a reason that is no number is refused";
  // For a loss the text is read as the number of the reason, so "1" is accepted where "drowned"
  // was refused.
  holder.SendMessage("GameLoose", std::string("1"));
  EXPECT_EQ(session().GameStatus, "Loose");
}

// Two worlds in one process, as two test fixtures or two runs: nothing of the run carries over.
TEST_F(GameManagerTest, EachWorldHasItsOwnSessionProgressAndChannelReceiver) {
  // Gives a world a start-up scene holding the channel receiver and loads it at once. It is used
  // for both worlds, so they begin in the same way.
  auto addReceiver = [](eng::World& world) {
    world.sceneRegistry().Add("StartUp", [](eng::Scene& scene) {
      scene.CreateObject("ClientIdeMessage").AddComponent<ClientIdeMessage>();
    });
    world.LoadSceneImmediately(0);
  };
  addReceiver(world_);
  StartupStep::Run();
  // The values differ from those a fresh session starts with, so anything leaking into the second
  // world would show.
  session().CurrentLevel = 4;
  SaveData::Instance->Level = 3;
  ClientIdeMessage* firstReceiver = ClientIdeMessage::Instance();
  ASSERT_NE(firstReceiver, nullptr);
  // The first world's receiver has already written its wake line, so the log is emptied to leave
  // the second world's alone to be counted.
  log_.clear();
  {
    // While this world lives, the static accessors answer for it. When it is destroyed at the end
    // of the block they must return to the first world, whose receiver and values are checked
    // afterwards.
    eng::World second;
    EXPECT_EQ(ClientIdeMessage::Instance(), nullptr);
    EXPECT_FALSE(SaveData::Instance);
    EXPECT_TRUE(eng::StateReport::Collect().empty());
    EXPECT_FALSE(GameManager::Instance().Initialized);
    EXPECT_EQ(GameManager::Instance().CurrentLevel, 1);
    addReceiver(second);
    EXPECT_EQ(log_.count("ClientIdeMessage[1] Awake"), 1) << "the wake line counts per run";
    EXPECT_NE(ClientIdeMessage::Instance(), firstReceiver);
    EXPECT_EQ(second.persistentScene().objectCount(), 1u) << "the first world's receiver does not stop this one";
  }
  EXPECT_EQ(ClientIdeMessage::Instance(), firstReceiver);
  EXPECT_EQ(session().CurrentLevel, 4);
  EXPECT_EQ(SaveData::Instance->Level, 3);
}

}  // namespace
