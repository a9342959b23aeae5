// The gameplay scene as built by content: its levels, panels and buttons work with the level
// controller.

#include <gtest/gtest.h>

#include "engine/core/StartupOptions.h"

#include "content/ContentFixture.h"
#include "content/catalog/Levels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/hud/RadarSystem.h"

namespace {

class GamePlayScene : public content::test::ContentFixture {
 protected:
  // CurrentLevel has to be set before the scene opens, because the level controller takes its
  // level from the game manager as the scene starts.
  void Play(int level) {
    game::GameManager::Instance().CurrentLevel = level;
    Open("GamePlay");
  }
  // Looks the controller up on every call instead of keeping a pointer, so it stays right after a
  // scene load has replaced the object. It dereferences the result unchecked, so call it only with
  // the gameplay scene open.
  game::Nimbo_GameController& controller() { return *world_.FindObjectOfType<game::Nimbo_GameController>(); }
};

TEST_F(GamePlayScene, TheBuildOrderPutsTheStartUpSceneFirstAndTheScenesByName) {
  const eng::SceneRegistry& scenes = world_.sceneRegistry();
  EXPECT_EQ(scenes.At(0)->name, "StartUp");
  const std::vector<std::string> named{"SplashScreen", "MainMenu", "LevelSelection", "PlayerSelection", "GamePlay"};
  // Index 0 is the start-up scene, so the i-th name in the list sits at index i + 1.
  for (size_t i = 0; i < named.size(); ++i) EXPECT_EQ(scenes.At(static_cast<int>(i) + 1)->name, named[i]);
}

TEST_F(GamePlayScene, EveryLevelIsConfiguredWithoutWarnings) {
  const int levels = content::catalog::LevelCount();
  for (int level = 1; level <= levels; ++level) {
    // Clearing the log before each level is opened ties a warning to the level that raised it,
    // rather than to all the later ones.
    log_.clear();
    Play(level);
    game::Nimbo_GameController& c = controller();
    EXPECT_EQ(c.PlayableLevels, levels);
    EXPECT_EQ(static_cast<int>(c.Levels.size()), levels);
    EXPECT_TRUE(c.Object) << "level " << level << " spawns the hero";
    EXPECT_EQ(c.Object->tag, "Player");
    EXPECT_EQ(c.FinishCount, 1);
    EXPECT_FALSE(c.Game_Elements.InstructionText->text.empty());
    EXPECT_EQ(log_.count(eng::LogLevel::Warning, ""), 0) << "level " << level;
    EXPECT_EQ(log_.count(eng::LogLevel::Error, ""), 0) << "level " << level;
    // A lookup by tag must give the very hero the controller spawned; a second object tagged
    // Player that was found first would fail here.
    EXPECT_EQ(world_.FindWithTag("Player"), c.Object.get());
  }
}

TEST_F(GamePlayScene, APlayersHudHasNoObjectiveShortcut) {
  Play(1);
  EXPECT_EQ(world_.FindIncludingInactive("Canvas/TaskButton"), nullptr) << "only --debug gives the HUD 完成目标";
}

TEST_F(GamePlayScene, TheTaskButtonAndThePanelButtonsPlayALevelThrough) {
  eng::StartupOptions::Current().debug = true;  // --debug
  Play(1);
  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "Canvas/TaskButton"));
  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "Canvas/TaskButton"));
  Seconds(2.1);
  EXPECT_TRUE(world_.Find("Canvas/LevelComplete"));
  EXPECT_EQ(game::SaveData::Instance->Level, 2);
  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "Canvas/LevelComplete/Box/Next"));
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(game::GameManager::Instance().CurrentLevel, 2);
  EXPECT_EQ(controller().currentLevel, 2);
  EXPECT_TRUE(controller().isTimerEnabled);
  EXPECT_EQ(controller().time, "01:29");
}

// Find skips inactive objects, so its result doubles as a test of whether the menu is showing.
// Resume has to take its click while timeScale is 0.
TEST_F(GamePlayScene, PauseShowsTheMenuAndResumeHidesIt) {
  Play(2);
  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "Canvas/PauseButton"));
  EXPECT_TRUE(world_.Find("Canvas/PauseMenu"));
  EXPECT_EQ(world_.time().timeScale, 0);
  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "Canvas/PauseMenu/Box/Resume"));
  EXPECT_FALSE(world_.Find("Canvas/PauseMenu"));
  EXPECT_EQ(world_.time().timeScale, 1);
}

// With a real mouse: the pause screen lies over the whole HUD, so the HUD's own buttons under it
// cannot be pressed (the objective button once won a level under the pause menu).
TEST_F(GamePlayScene, WhilePausedNothingUnderThePauseScreenTakesAPress) {
  eng::StartupOptions::Current().debug = true;  // the objective shortcut is among what lies under it
  Play(1);
  ASSERT_TRUE(eng::UIRaycaster::ClickPath(world_, "Canvas/PauseButton"));
  eng::GameObject* pauseMenu = world_.Find("Canvas/PauseMenu");
  ASSERT_NE(pauseMenu, nullptr);
  for (const char* path : {"Canvas/TaskButton", "Canvas/PauseButton", "Canvas/Timer", "Canvas/Instruction"}) {
    eng::GameObject* covered = world_.FindIncludingInactive(path);
    ASSERT_NE(covered, nullptr) << path;
    const eng::Vec2 centre = eng::RectTransform::FrameOf(*covered).rect.center();
    eng::GameObject* top = eng::UIRaycaster::Raycast(world_, centre);
    ASSERT_NE(top, nullptr) << path;
    EXPECT_TRUE(top->transform().IsChildOf(pauseMenu->transform()))
        << path << " is under " << top->name << ", not under the pause screen";
    EXPECT_FALSE(eng::UIRaycaster::ClickAt(world_, centre)) << path;
  }
  Seconds(3);
  EXPECT_EQ(controller().FinishCount, 1) << "no objective was completed under the pause screen";
  EXPECT_TRUE(world_.Find("Canvas/PauseMenu"));
  EXPECT_FALSE(world_.Find("Canvas/LevelComplete"));
}

TEST_F(GamePlayScene, ALossShowsItsReason) {
  Play(3);
  game::GameManager::Instance().GameLoose(game::LossReason::Drowned);
  Seconds(2.1);
  ASSERT_TRUE(world_.Find("Canvas/LevelFailed/Box/ReasonObject/GameOverText"));
  EXPECT_EQ(controller().Game_Elements.GameOverText->text, "坠入水中");
}

}  // namespace

namespace {

// Three completed tasks are enough to finish level 2. They are reported straight to the game
// manager, so the test does not depend on flying or on the HUD buttons, and 2.5 s leaves time for
// the panel to appear with its coin label filled in.
TEST_F(GamePlayScene, TheCompletePanelShowsTheCoinsTheLevelGave) {
  Play(2);
  for (int i = 0; i < 3; ++i) game::GameManager::Instance().TaskComplete();
  Seconds(2.5);
  const eng::GameObject* label = world_.Find("Canvas/LevelComplete/Box/EarnedCoins");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<eng::Text>()->text, "+100 金币");
}

}  // namespace

namespace {

// The level selection builds the level in the background while it stays on screen; the command
// line's --scene builds it at once. The player must get the same radar either way.
struct LoadWay {
  const char* name;
  bool inTheBackground;
};

class RadarOfALevel : public GamePlayScene, public ::testing::WithParamInterface<LoadWay> {};

TEST_P(RadarOfALevel, IsBoundAndShowsEveryEnemyWithItsTypeHoweverTheLevelIsLoaded) {
  game::GameManager::Instance().CurrentLevel = 1;
  if (GetParam().inTheBackground) {
    Open("LevelSelection");
    const std::shared_ptr<eng::AsyncOperation> load = world_.LoadSceneAsync("GamePlay");
    ASSERT_NE(load, nullptr);
    for (int frame = 0; frame < 100 && !load->isDone; ++frame) world_.Step(1.0 / 60.0);
    ASSERT_TRUE(load->isDone);
    world_.Step(1.0 / 60.0);
  } else {
    Open("GamePlay");
  }
  Seconds(0.5);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "RadarSystem"), 0);
  const auto* radar = world_.FindObjectOfType<game::radar::RadarSystem>(true);
  ASSERT_NE(radar, nullptr);
  EXPECT_FALSE(radar->RadarTypeInfo.empty());
  EXPECT_TRUE(radar->Backgroung);
  EXPECT_TRUE(radar->Compass);
  EXPECT_TRUE(radar->PlayerView);
  EXPECT_TRUE(radar->Root);
  EXPECT_EQ(radar->PlayerTarget.get(), controller().Object.get());
  const std::vector<game::radar::RadarItem*> items = world_.FindObjectsOfType<game::radar::RadarItem>();
  ASSERT_FALSE(items.empty()) << "level 1 has enemies on the radar";
  EXPECT_EQ(radar->targetCount(), static_cast<int>(items.size()));
  for (const game::radar::RadarItem* item : items) {
    const game::radar::EnemyMap* icons = radar->IconsOf(item->gameObject());
    ASSERT_NE(icons, nullptr) << item->gameObject().name;
    ASSERT_TRUE(icons->EnemyPoint);
    EXPECT_EQ(icons->EnemyPoint->transform().parent(), &radar->Root->transform()) << item->gameObject().name;
  }
}

INSTANTIATE_TEST_SUITE_P(GamePlayScene, RadarOfALevel,
                         ::testing::Values(LoadWay{"AtOnce", false}, LoadWay{"InTheBackground", true}),
                         [](const ::testing::TestParamInfo<LoadWay>& info) { return info.param.name; });

}  // namespace
