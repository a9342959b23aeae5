// The level controller in a gameplay scene that leaves nearly everything unset: no panels, texts,
// sounds or "SFXController", finish points and spawn points missing, a hero template that does not
// exist. Every path must log and go on, never crash.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/flow/Nimbo_GameController.h"

using namespace game;

namespace {

class BareLevelController : public test::GameFixture {
 protected:
  // A gameplay scene holding only the tagged controller, with `levels` as its configuration.
  void Play(std::vector<Level_Data> levels, bool reasonBased) {
    world_.sceneRegistry().Add("MainMenu", [](eng::Scene& s) { s.CreateObject("Menu"); });
    // The configuration is captured by value because the builder outlives this call: retrying a
    // level builds the scene a second time from the same data.
    world_.sceneRegistry().Add("GamePlay", [levels, reasonBased](eng::Scene& scene) {
      eng::GameObject& holder = scene.CreateObject("GameController");
      holder.tag = "GameController";
      auto& c = holder.AddComponent<Nimbo_GameController>();
      c.Levels = levels;
      c.ReasonBased = reasonBased;
      c.SFX_Elements.BGMusicLoops.emplace_back();  // an empty slot in the list
    });
    world_.LoadSceneImmediately(world_.sceneRegistry().IndexOf("GamePlay"));
    controller_ = world_.FindObjectOfType<Nimbo_GameController>();
    ASSERT_NE(controller_, nullptr);
  }

  // Pause, resume, next and retry are pressed in a row with no frame between them, so the requests
  // to change scene pile up. The frame after them must leave a gameplay scene, whose new
  // controller replaces the old pointer before MainMenu is pressed.
  void PressEveryButton() {
    controller_->PauseGame();
    controller_->ResumeGame();
    controller_->NextLevel();
    controller_->RetryLevel();
    world_.Step(1.0 / 60.0);
    controller_ = world_.FindObjectOfType<Nimbo_GameController>();
    ASSERT_NE(controller_, nullptr) << "the retried level is built again";
    controller_->MainMenu();
    world_.Step(1.0 / 60.0);
    EXPECT_EQ(world_.activeScene().name(), "MainMenu");
  }

  GameManager& session() { return GameManager::Instance(); }

  // Holds a hole for each step of a level: no content object, a template that does not exist and
  // two objectives without finish points. The first objective also lacks its text, which sets off
  // the logged request for an instruction. The three-second clock and the reward of 5 coins let
  // the same data serve both losing and winning.
  static Level_Data TimedLevelWithHoles() {
    Level_Data level;  // no LevelObject
    level.Items.push_back({eng::TemplateRef{"NoSuchHero"}, {}});
    level.Objectives = {{{}, ""}, {{}, "second"}};
    level.isTimeBased = true;
    level.Seconds = 3;
    level.GiveReward = true;
    level.RewardLevels = {{0, 100, {{RewardTypes::Coins, 5}}}};
    return level;
  }

  Nimbo_GameController* controller_ = nullptr;
};

// The clock starts at 3 seconds and already reads 00:02 once the level is loaded, so a further
// 2.05 seconds are enough to lose. The scene sets no reasons, so looking up index 0 must log and
// carry on. The second wait lets the delayed failure screen come up, and the count of 1 shows that
// it came up once.
TEST_F(BareLevelController, ALevelWithMissingPartsRunsOutOfTimeAndEndsWithoutCrashing) {
  Play({TimedLevelWithHoles()}, true);
  EXPECT_TRUE(log_.contains("Please write insctruction for Level->1 Objective->1 in the inspector !"));
  EXPECT_TRUE(log_.contains("NoSuchHero"));
  EXPECT_EQ(controller_->time, "00:02");
  test::StepSeconds(world_, 2.05);
  EXPECT_EQ(session().GameStatus, "Loose");
  EXPECT_TRUE(log_.contains("Game over reason for index 0 does not exist !"));
  test::StepSeconds(world_, 2.1);
  EXPECT_EQ(log_.count("关卡失败"), 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 104", "TestADShowNative 104"}));
  EXPECT_EQ(world_.time().timeScale, 0);
  PressEveryButton();
}

// The level has two objectives, so the second TaskComplete wins it. The reward and the saved
// level, now 2, are there at once, while the victory line and the stopped clock are checked after
// the delay. A second level is supplied so that there is one to go on to.
TEST_F(BareLevelController, ALevelWithMissingPartsIsWonAndSavesItsProgress) {
  Play({TimedLevelWithHoles(), TimedLevelWithHoles()}, true);
  session().TaskComplete();
  session().TaskComplete();
  EXPECT_EQ(log_.count("Reward # 0-> 5 Coins"), 1);
  EXPECT_EQ(SaveData::Instance->Level, 2);
  test::StepSeconds(world_, 2.1);
  EXPECT_EQ(log_.count("关卡胜利"), 1);
  EXPECT_EQ(world_.time().timeScale, 0);
  PressEveryButton();
}

TEST_F(BareLevelController, NoLevelsAtAllIsAnErrorAndEveryOperationStillAnswers) {
  Play({}, true);
  EXPECT_TRUE(log_.contains("No levels have been defined in the inspector !"));
  EXPECT_FALSE(controller_->isTimerEnabled);
  controller_->GameTimer();
  session().PauseTimer();
  session().ResumeTimer();
  session().TaskComplete();
  session().GameLoose(LossReason::Destroyed);
  test::StepSeconds(world_, 2.1);
  PressEveryButton();
}

}  // namespace
