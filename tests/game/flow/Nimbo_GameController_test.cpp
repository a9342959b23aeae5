#include <gtest/gtest.h>

#include "CaseName.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Sha256.h"
#include "game/flow/LevelFixture.h"
#include "game/flow/StartupStep.h"

using namespace game;
using test::StepSeconds;
using test::Timed;
using test::Untimed;
using test::LevelSetup;

namespace {

// Adds nothing to the fixture. It gives the suite its name and is the common base of FirstTicks
// and Buttons, so the parameterized tests run on the same setup as the plain ones.
class LevelController : public test::LevelFixture {};

TEST_F(LevelController, StartUpKeepsOnlyTheChosenLevelAndShowsItsFirstObjective) {
  // The state a lost, frozen level would leave behind is planted first. Without it the checks for
  // an empty status, an unfinished game and a time scale of 1 would pass even if starting a level
  // reset nothing.
  session().GameStatus = "Loose";
  session().GameComplete = true;
  world_.time().timeScale = 0;
  // The objective counts differ on purpose: the 3 expected below can come only from level 2, not
  // from a neighbour with 1 or 2.
  BuildLevels({Untimed(1), Untimed(3), Untimed(2)});
  Play(2);
  world_.Step(1.0 / 60.0);
  EXPECT_TRUE(session().GameStatus.empty());
  EXPECT_FALSE(session().GameComplete);
  EXPECT_EQ(world_.time().timeScale, 1);
  EXPECT_TRUE(session().Initialized) << "the start-up step ran";
  EXPECT_FALSE(Exists("Level1"));
  EXPECT_TRUE(Shown("Level2"));
  EXPECT_FALSE(Exists("Level3"));
  EXPECT_TRUE(Shown("Level2/Finish1"));
  EXPECT_FALSE(Shown("Level2/Finish2"));
  EXPECT_FALSE(Shown("Level2/Finish3"));
  EXPECT_EQ(Instruction(), "Objective 1");
  // FinishCount is the number of the objective in play, counted from 1, so it starts at 1 while
  // ObjectivesLeft starts at the full 3.
  EXPECT_EQ(controller_->FinishCount, 1);
  EXPECT_EQ(session().Objectives, 3);
  EXPECT_EQ(controller_->ObjectivesLeft, 3);
  for (const char* panel : {"LevelComplete", "FinalComplete", "LevelFailed", "PauseMenu", "LoadingScreen", "Timer"}) {
    EXPECT_FALSE(Shown(panel)) << panel;
  }
  eng::GameObject* fx = world_.Find("SFXController/FX_AudioSource");
  // Has to stop the test on failure, since the object is dereferenced below.
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(controller_->FX_AudioSource.get(), fx);
  EXPECT_EQ(fx->GetComponent<eng::AudioSource>()->priority, 128);
}

TEST_F(LevelController, ObjectivesAdvanceOneFinishPointAndInstructionAtATime) {
  BuildLevels({Untimed(3), Untimed(1)});
  Play(1);
  session().TaskComplete();
  world_.Step(1.0 / 60.0);
  EXPECT_FALSE(Shown("Level1/Finish1"));
  EXPECT_TRUE(Shown("Level1/Finish2"));
  EXPECT_EQ(Instruction(), "Objective 2");
  // Two completions without a frame between them both count: the first moves from objective 2 to
  // 3, the second wins the level. FinishCount then stays at 3 and the instruction at the last
  // objective instead of running past the list.
  session().TaskComplete();
  session().TaskComplete();
  world_.Step(1.0 / 60.0);
  EXPECT_FALSE(Shown("Level1/Finish3")) << "the last finish point is hidden when the level is won";
  EXPECT_EQ(Instruction(), "Objective 3");
  EXPECT_EQ(controller_->FinishCount, 3);
}

TEST_F(LevelController, MissingConfigurationIsReportedAndPlayGoesOn) {
  LevelSetup rewarded = Untimed(0);
  rewarded.giveReward = true;
  // The callback edits the controller before play starts. Indices 0 and 1 here are level 1 and
  // objective 2 in the warning, because the messages count from 1.
  BuildLevels({Untimed(2), rewarded}, [](Nimbo_GameController& c) { c.Levels[0].Objectives[1].Instruction = ""; });
  Play(1);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "Please write insctruction for Level->1 Objective->2 in the inspector !"), 1);
  GameManager::Instance().CurrentLevel = 2;
  // Drops the messages of the first run, so the counts below belong to level 2 alone. That level
  // has no objectives and promises a reward without defining one, which gives two separate errors.
  log_.clear();
  Play(2);
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "No Objectives have been defined in the inspector !"), 1);
  EXPECT_EQ(log_.count(eng::LogLevel::Error, "No Rewards have been defined in the inspector !"), 1);
}

TEST_F(LevelController, ALevelNumberTheSceneDoesNotDefinePlaysTheFirstLevel) {
  BuildLevels({Untimed(2), Untimed(1)});
  // Level 9 of 2 falls back to level 1. The 2 objectives checked below are those of level 1; level
  // 2 has just 1.
  Play(9);
  world_.Step(1.0 / 60.0);
  EXPECT_TRUE(log_.contains("Level 9 is not defined in the inspector (2 levels); playing level 1"));
  EXPECT_EQ(controller_->currentLevel, 1);
  EXPECT_TRUE(Shown("Level1"));
  EXPECT_EQ(session().Objectives, 2);
}

TEST_F(LevelController, ATwentySecondCountdownTicksFromNineteenAndLosesAtZeroWithReasonZero) {
  // ReasonBased makes a loss show a reason text and logo. Running out of time uses entry 0 of the
  // reason list.
  BuildLevels({Timed(2, 0, 20), Untimed(1)}, [](Nimbo_GameController& c) { c.ReasonBased = true; });
  Play(1);
  EXPECT_TRUE(Shown("Timer"));
  EXPECT_EQ(controller_->time, "00:19") << "the first tick comes at once";
  EXPECT_EQ(TimerText().text, "00:19");
  std::vector<std::string> shown{controller_->time};
  // The value before the loop is already 19, so four one-second steps end at 15. Collecting the
  // texts catches a skipped or repeated tick that a check of the last value would miss.
  for (int second = 1; second <= 4; ++second) {
    StepSeconds(world_, 1);
    shown.push_back(controller_->time);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:19", "00:18", "00:17", "00:16", "00:15"}));
  EXPECT_EQ(TimerText().color, eng::Color::Red());
  EXPECT_TRUE(Shown("CountDown"));
  EXPECT_TRUE(session().GameStatus.empty());
  // Fifteen more seconds take the clock from 00:15 to exactly 00:00, where the level is lost.
  StepSeconds(world_, 15);
  EXPECT_EQ(controller_->time, "00:00");
  EXPECT_EQ(session().GameStatus, "Loose");
  EXPECT_FALSE(Shown("CountDown"));
  EXPECT_TRUE(Shown("ReasonObject"));
  EXPECT_EQ(controller_->Game_Elements.GameOverText->text, "时间到了");
  EXPECT_EQ(controller_->Game_Elements.GameOverLogo->sprite.textureName, "icon 时间到了");
  EXPECT_FALSE(Shown("LevelFailed")) << "the failed panel waits GameLooseDelay";
  StepSeconds(world_, 1.6);
  EXPECT_TRUE(Shown("LevelFailed"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 104", "TestADShowNative 104"}));
  // A count of exactly one also shows that the end sequence did not run a second time while the
  // clock stood at zero.
  EXPECT_EQ(log_.count("关卡失败"), 1);
  EXPECT_TRUE(session().GameComplete);
  EXPECT_EQ(Played(), std::vector<std::string>{"failed@FX_AudioSource"});
  EXPECT_FALSE(Shown("Music"));
  EXPECT_EQ(world_.time().timeScale, 1);
  // The failed panel comes first and the freeze later: time still runs 1.6 seconds after the loss
  // and has stopped by 3.7 seconds.
  StepSeconds(world_, 2.1);
  EXPECT_EQ(world_.time().timeScale, 0);
  const std::string frozen = controller_->time;
  StepSeconds(world_, 3);
  EXPECT_EQ(controller_->time, frozen);
}

TEST_F(LevelController, CompletingTheLastObjectiveAtTenSecondsHidesTheCountdownWithoutALoss) {
  BuildLevels({Timed(1, 0, 20), Untimed(1)});
  Play(1);
  // The first tick at once shows 19, and nine more lead to 10.
  StepSeconds(world_, 9);
  EXPECT_EQ(controller_->time, "00:10");
  EXPECT_TRUE(Shown("CountDown"));
  session().TaskComplete();
  // Fifteen seconds is longer than the ten left, so a countdown that was still running would have
  // reached zero and lost the level by now.
  StepSeconds(world_, 15);
  EXPECT_FALSE(Shown("CountDown"));
  EXPECT_TRUE(session().GameStatus.empty());
  EXPECT_TRUE(Shown("LevelComplete"));
  EXPECT_EQ(controller_->time, "00:10") << "the end sequence stopped the countdown";
}

TEST_F(LevelController, PausedTimerStandsStill) {
  BuildLevels({Timed(1, 1, 0), Untimed(1)});
  Play(1);
  // The clock already shows 00:59 from its first tick. The five paused seconds are not made up
  // afterwards: two seconds after resuming it shows 00:57, not 00:52.
  session().PauseTimer();
  StepSeconds(world_, 5);
  EXPECT_EQ(controller_->time, "00:59");
  session().ResumeTimer();
  StepSeconds(world_, 2);
  EXPECT_EQ(controller_->time, "00:57");
}

// A level time and what the clock shows straight after Play, with no time stepped in between.
struct TickCase {
  int minutes, seconds;  // the level's time
  const char* firstTick; // shown at once
  bool lost;             // right after the first tick
};

class FirstTicks : public LevelController, public ::testing::WithParamInterface<TickCase> {};

// The first tick takes one second off the total before it is split. 61 seconds become 60 and show
// as 01:00; 120 minutes are 7200 seconds, become 7199 and show as 119:59, since minutes are not
// carried into hours.
TEST_P(FirstTicks, ShowMinutesAndSecondsPaddedToTwoDigits) {
  const TickCase& c = GetParam();
  BuildLevels({Timed(1, c.minutes, c.seconds), Untimed(1)});
  Play(1);
  EXPECT_EQ(controller_->time, c.firstTick);
  EXPECT_EQ(TimerText().text, c.firstTick);
  EXPECT_EQ(session().GameStatus == "Loose", c.lost);
}

INSTANTIATE_TEST_SUITE_P(LevelController, FirstTicks,
                         ::testing::Values(TickCase{1, 30, "01:29", false}, TickCase{0, 61, "01:00", false},
                                           TickCase{120, 0, "119:59", false},
                                           TickCase{0, 1, "00:00", true},  // lost on the first tick
                                           // No time given: counted below zero, shown with its sign,
                                           // and never at 00:00, so never lost.
                                           TickCase{0, 0, "00:-01", false}),
                         test_names::NamedBy([](const TickCase& c) {
                           // Builds names such as 1_min_30_s. Two rows with the same time would
                           // get the same test name, which the test framework does not accept.
                           return std::to_string(c.minutes) + "_min_" + std::to_string(c.seconds) + "_s";
                         }));

TEST_F(LevelController, WinningTheHighestUnlockedLevelSavesOnceBeforeThePanelAndFreezesTwoSecondsLater) {
  BuildLevels({Untimed(1), Untimed(1)});
  Play(1);
  session().TaskComplete();
  // No time has been stepped yet, so unlocking level 2, saving and the sound all belong to the
  // TaskComplete call itself. The panel and the ad requests come later.
  EXPECT_EQ(SaveData::Instance->Level, 2);
  EXPECT_NE(SaveText().find("\"Level\": 2,"), std::string::npos) << "saved before the panel shows";
  // SaveObjectJSON gives the record with an empty hash value, so the stored hash can be computed
  // again after the save and still match.
  EXPECT_EQ(SaveData::Instance->hashOfSaveData, eng::Sha256Hex(Nimbo_SaveLoad::SaveObjectJSON()));
  EXPECT_EQ(Played(), std::vector<std::string>{"complete@FX_AudioSource"});
  EXPECT_FALSE(Shown("LevelComplete"));
  StepSeconds(world_, 1.05);
  EXPECT_TRUE(Shown("LevelComplete"));
  EXPECT_TRUE(session().GameComplete);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 103", "TestADShowNative 103"}));
  EXPECT_EQ(log_.count("关卡胜利"), 1);
  // Adds up to 2.95 seconds after the win, when time still runs; the next step reaches 3.15, when
  // it has stopped. The two checks pin the freeze to about two seconds after the panel.
  StepSeconds(world_, 1.9);
  EXPECT_EQ(world_.time().timeScale, 1);
  StepSeconds(world_, 0.2);
  EXPECT_EQ(world_.time().timeScale, 0);

  // Checked again after the win: the level is no longer the highest unlocked, nothing is saved.
  const std::string before = SaveText();
  SaveData::Instance->Coins = 7;  // would show up in the file if it were written
  session().TaskComplete();
  EXPECT_EQ(SaveText(), before);
  EXPECT_EQ(SaveData::Instance->Level, 2);
}

TEST_F(LevelController, WinningALowerLevelAgainStoresNothing) {
  BuildLevels({Untimed(1), Untimed(1), Untimed(1)});
  // Creates the record that the next lines change. Play may run the start-up step again, but a
  // second run does not reload, so Level 3 stays in place.
  StartupStep::Run();
  SaveData::Instance->Level = 3;
  Nimbo_SaveLoad::SaveProgress();
  const std::string before = SaveText();
  Play(2);
  session().TaskComplete();
  // Four seconds covers the panel and the freeze, so a save made late in the end sequence would be
  // noticed too.
  StepSeconds(world_, 4);
  EXPECT_EQ(SaveText(), before);
  EXPECT_EQ(SaveData::Instance->Level, 3);
}

TEST_F(LevelController, TheLastPlayableLevelEndsInTheFinalPanel) {
  BuildLevels({Untimed(1), Untimed(1)});
  // Level 2 of 2 has no successor, so the same win leads to the final panel, with its own ad
  // requests and log line.
  Play(2);
  session().TaskComplete();
  StepSeconds(world_, 1.1);
  EXPECT_TRUE(Shown("FinalComplete"));
  EXPECT_FALSE(Shown("LevelComplete"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 101", "TestADShowNative 108"}));
  EXPECT_EQ(log_.count("关卡完成"), 1);
}

TEST_F(LevelController, RewardsComeFromTheBandOfTheTimeLeft) {
  // 1:40 is 100 seconds, so the seconds left are also the percentage left: 62 seconds give 62
  // percent, which falls in the band from 50 to 100 and not in the one from 0 to 49.
  LevelSetup level = Timed(1, 1, 40);
  level.giveReward = true;
  level.rewards = {{0, 49, {{RewardTypes::Coins, 10}}}, {50, 100, {{RewardTypes::Coins, 50}, {RewardTypes::Other, 2}}}};
  BuildLevels({level, Untimed(1)});
  Play(1);
  // Sets the time left directly instead of playing 38 seconds. This has to follow Play, which
  // starts the clock.
  controller_->LevelTime = 62;
  session().TaskComplete();
  EXPECT_FLOAT_EQ(controller_->TimePerct, 62);
  EXPECT_FALSE(log_.contains("-> 10 Coins"));
  // Rewards are numbered from 0 within the chosen band, not across the bands.
  EXPECT_EQ(log_.count("Reward # 0-> 50 Coins"), 1);
  EXPECT_EQ(log_.count("Reward # 1-> 2 Other"), 1);
  EXPECT_EQ(controller_->reward, 2);
}

TEST_F(LevelController, CoinRewardsOfAWonLevelReachTheSavedBalanceAndThePanel) {
  LevelSetup level = Timed(1, 1, 40);
  level.giveReward = true;
  level.rewards = {{50, 100, {{RewardTypes::Coins, 50}, {RewardTypes::Other, 2}, {RewardTypes::Coins, 5}}}};
  BuildLevels({level, Untimed(1)}, [](Nimbo_GameController& c) {
    // Gives the controller a label to write the earned coins into.
    c.Game_Elements.EarnedCoinsTexts.push_back(c.Game_Elements.LevelComplete->AddComponent<eng::Text>());
  });
  Play(1);
  // A balance that is not zero shows that rewards are added and do not replace it: 50 + 5 = 55
  // earned, 7 + 55 = 62 in total. That the time left is also 62 has no bearing on this.
  SaveData::Instance->Coins = 7;
  controller_->LevelTime = 62;
  session().TaskComplete();
  EXPECT_EQ(SaveData::Instance->Coins, 62) << "both Coins entries are credited, Other is only logged";
  EXPECT_EQ(controller_->earnedCoins, 55);
  EXPECT_EQ(controller_->Game_Elements.EarnedCoinsTexts[0]->text, "+55 金币");
  // The file already holds the new balance under a hash that verifies.
  SaveData::Instance = std::make_unique<SaveData>();
  // The record in memory was just replaced by a default one, so the 62 can come only from the
  // file.
  Nimbo_SaveLoad::LoadProgress();
  EXPECT_EQ(SaveData::Instance->Coins, 62);
  EXPECT_FALSE(log_.contains("Save file modification detected"));
}

TEST_F(LevelController, ALostLevelCreditsNoCoins) {
  LevelSetup level = Untimed(0);
  level.giveReward = true;
  level.rewards = {{0, 100, {{RewardTypes::Coins, 50}}}};
  BuildLevels({level, Untimed(1)});
  Play(1);
  session().GameLoose(LossReason::Destroyed);
  EXPECT_EQ(SaveData::Instance->Coins, 0);
}

TEST_F(LevelController, AFailureReasonOutsideTheListIsAnError) {
  BuildLevels({Untimed(2), Untimed(1)}, [](Nimbo_GameController& c) { c.ReasonBased = true; });
  Play(1);
  session().GameLoose(static_cast<LossReason>(5));
  EXPECT_TRUE(log_.contains("Game over reason for index 5 does not exist !"));
  EXPECT_FALSE(Shown("ReasonObject"));
}

TEST_F(LevelController, ALossWithNothingLeftToDoSoundsLikeAWinButEndsInTheFailedPanel) {
  BuildLevels({Untimed(0), Untimed(1)});
  Play(1);
  session().GameLoose(LossReason::Destroyed);
  EXPECT_EQ(Played(), std::vector<std::string>{"complete@FX_AudioSource"});
  StepSeconds(world_, 1.6);
  EXPECT_TRUE(Shown("LevelFailed"));
  EXPECT_EQ(log_.count("关卡失败"), 1);
  EXPECT_EQ(log_.count("关卡胜利"), 0);
  EXPECT_EQ(SaveData::Instance->Level, 1);
}

// One button of the level screen with its expected effects. Holding the handler as a member
// function pointer lets a single test body press five different buttons.
struct ButtonCase {
  const char* operation;
  void (Nimbo_GameController::*press)();
  std::vector<std::string> sent;
  const char* log;
  const char* sceneAfter;  // active scene one frame later
  int levelAfter;          // GameManager.CurrentLevel
};

class Buttons : public LevelController, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, SendTheirNativeAdRequestsLogAndLoad) {
  const ButtonCase& c = GetParam();
  // Three levels leave the Next button somewhere to go from level 2.
  BuildLevels({Untimed(1), Untimed(1), Untimed(1)});
  Play(2);
  world_.Step(1.0 / 60.0);
  (controller_->*c.press)();
  // Compares the whole list in order, so it also shows that starting the level sent no request of
  // its own.
  EXPECT_EQ(Sent(), c.sent);
  EXPECT_EQ(log_.count(c.log), 1);
  // The level number changes during the press, but the scene changes only with the next frame.
  EXPECT_EQ(session().CurrentLevel, c.levelAfter);
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(world_.activeScene().name(), c.sceneAfter);
}

// Resume and Next send the same pair of requests; their log lines and the level number tell them
// apart. Retry ends in the scene it started from, so its reload is checked in a test of its own
// below.
INSTANTIATE_TEST_SUITE_P(
    LevelController, Buttons,
    ::testing::Values(
        ButtonCase{"Pause", &Nimbo_GameController::PauseGame, {"ADShowNative 101", "TestADShowNative 108"}, "暂停按钮", "GamePlay", 2},
        ButtonCase{"Resume", &Nimbo_GameController::ResumeGame, {"ADShowNative 108", "TestADShowNative 101"}, "继续游戏", "GamePlay", 2},
        ButtonCase{"Retry", &Nimbo_GameController::RetryLevel, {"ADShowNative 102", "TestADShowNative 108"}, "重新开始", "GamePlay", 2},
        ButtonCase{"Next", &Nimbo_GameController::NextLevel, {"ADShowNative 108", "TestADShowNative 101"}, "下一关", "GamePlay", 3},
        ButtonCase{"Menu", &Nimbo_GameController::MainMenu, {"ADShowNative 106", "TestADShowNative 108"}, "返回主界面", "MainMenu", 2}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(LevelController, PauseFreezesTimeAndSoundAndResumeUndoesIt) {
  BuildLevels({Timed(1, 0, 30), Untimed(1)});
  Play(1);
  controller_->PauseGame();
  // GameComplete is also set while paused, so on its own it does not mean that the level has
  // ended.
  EXPECT_TRUE(session().GameComplete);
  EXPECT_EQ(world_.time().timeScale, 0);
  EXPECT_TRUE(eng::Audio::Of(world_).pause());
  StepSeconds(world_, 3);
  EXPECT_EQ(controller_->time, "00:29");
  controller_->ResumeGame();
  EXPECT_FALSE(session().GameComplete);
  EXPECT_EQ(world_.time().timeScale, 1);
  EXPECT_FALSE(eng::Audio::Of(world_).pause());
}

TEST_F(LevelController, NextLevelOnTheLastPlayableLevelLoadsNothing) {
  BuildLevels({Untimed(1), Untimed(1)});
  Play(2);
  // Kept for comparison: finding the same controller after a frame shows that the scene was not
  // loaded again, though the ad requests were still sent.
  Nimbo_GameController* before = controller_;
  controller_->NextLevel();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 108", "TestADShowNative 101"}));
  EXPECT_FALSE(Shown("LoadingScreen"));
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(world_.FindObjectOfType<Nimbo_GameController>(), before);
  EXPECT_EQ(session().CurrentLevel, 2);
}

TEST_F(LevelController, RetryBuildsTheLevelAgainWithAFreshSession) {
  BuildLevels({Untimed(2), Untimed(1)});
  Play(1);
  session().GameLoose(LossReason::Drowned);
  StepSeconds(world_, 4);
  ASSERT_EQ(world_.time().timeScale, 0);
  const eng::Ref<Nimbo_GameController> old(controller_);
  controller_->RetryLevel();
  EXPECT_TRUE(Shown("LoadingScreen"));
  world_.Step(1.0 / 60.0);
  EXPECT_FALSE(old);
  ASSERT_NE(world_.FindObjectOfType<Nimbo_GameController>(), nullptr);
  EXPECT_TRUE(session().GameStatus.empty());
  EXPECT_EQ(session().Objectives, 2);
  EXPECT_EQ(world_.time().timeScale, 1);
}

}  // namespace
