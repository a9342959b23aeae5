// The menu scenes as content builds them: the level grid, the heroes, the buttons bound to the
// screens, and the loads that spread their work over frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/ContentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"
#include "game/flow/Nimbo_LevelSelection.h"
#include "game/flow/Nimbo_PlayerSelection.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/flow/SaveData.h"
#include "CaseName.h"

namespace {

class MenuScenes : public content::test::ContentFixture {
 protected:
  // The descriptions of what the scene bound to the button at `path`.
  std::vector<std::string> Bound(const std::string& path) {
    // Buttons inside closed dialogs are inactive, and Find would miss them; this lookup lets their
    // bindings be read without opening the dialog.
    eng::GameObject* object = world_.FindIncludingInactive(path);
    // A missing object or button comes back as a one-entry list, so the comparison in the test
    // fails with the path in its output instead of following a null pointer.
    if (!object || !object->GetComponent<eng::Button>()) return {"no button at " + path};
    return object->GetComponent<eng::Button>()->onClick.persistentListenerDescriptions();
  }
};

TEST_F(MenuScenes, EveryMenuBuildsWithoutErrors) {
  for (const char* scene : {"StartUp", "SplashScreen", "MainMenu", "LevelSelection", "PlayerSelection"}) {
    // Emptied for each scene, so that an error counted below belongs to the scene named in the
    // failure.
    log_.clear();
    Open(scene);
    EXPECT_EQ(log_.count(eng::LogLevel::Error, ""), 0) << scene;
  }
}

TEST_F(MenuScenes, TheMainMenuBindsItsSixOperationsAndTheHeroScreen) {
  Open("MainMenu");
  EXPECT_EQ(Bound("Canvas/PlayBtn"), std::vector<std::string>{"Nimbo_MainMenu.PlayBtn"});
  EXPECT_EQ(Bound("Canvas/ExitDialogue/Box/ConfirmBtn"), std::vector<std::string>{"Nimbo_MainMenu.Exit"});
  EXPECT_EQ(Bound("Canvas/LogOutBtn"), std::vector<std::string>{"Nimbo_MainMenu.LogOut"});
  EXPECT_EQ(Bound("Canvas/ResetBtn"), std::vector<std::string>{"ResetDialogue.SetActive(true)"});
  // The vectors are compared in order: the reset has to be bound before the call that hides the
  // dialog.
  EXPECT_EQ(Bound("Canvas/ResetDialogue/Box/ConfirmBtn"),
            (std::vector<std::string>{"Nimbo_MainMenu.ResetSaveData", "ResetDialogue.SetActive(false)"}));
  EXPECT_EQ(Bound("Canvas/PrivacyBtn"), std::vector<std::string>{"Nimbo_MainMenu.ShowRateUs"});
  EXPECT_EQ(Bound("Canvas/MoreFunBtn"), std::vector<std::string>{"Nimbo_MainMenu.MoreFunBtn"});
  EXPECT_EQ(Bound("Canvas/HeroesBtn"), std::vector<std::string>{"LoadScene(PlayerSelection)"});
  // Find returns null for an inactive object, so this checks that the dialog starts hidden; that
  // it exists is already shown by the binding read from its confirm button.
  EXPECT_EQ(world_.Find("Canvas/ExitDialogue"), nullptr) << "hidden until the exit button asks";
  EXPECT_EQ(world_.Find("Canvas/ResetDialogue"), nullptr) << "hidden until the reset button asks";
}

// Progress is wiped only once the player confirms; cancelling, or a press that misses the dialog,
// keeps it. Presses are made with the pointer, where the player would make them.
TEST_F(MenuScenes, TheResetOfProgressAsksInADialogFirst) {
  Open("MainMenu");
  // Level 4 is saved as well as set, so both the record in memory and the file differ from the
  // fresh record's level 1 before the reset.
  game::SaveData::Instance->Level = 4;
  game::Nimbo_SaveLoad::SaveProgress();
  // Returns false in two cases: no active object at the path, or a click at the centre of its
  // rectangle that ClickAt reports as not taken. ClickAt gets only a point, so whatever lies on
  // top there receives the press, not necessarily the object named.
  const auto press = [this](const char* path) {
    eng::GameObject* object = world_.Find(path);
    if (!object) return false;
    return eng::UIRaycaster::ClickAt(world_, eng::RectTransform::FrameOf(*object).rect.center());
  };

  ASSERT_TRUE(press("Canvas/ResetBtn"));
  EXPECT_TRUE(world_.Find("Canvas/ResetDialogue")) << "the reset button only asks";
  EXPECT_EQ(game::SaveData::Instance->Level, 4);
  EXPECT_FALSE(press("Canvas/PlayBtn")) << "the dialog lies over the menu";
  ASSERT_TRUE(press("Canvas/ResetDialogue/Box/CancelBtn"));
  EXPECT_FALSE(world_.Find("Canvas/ResetDialogue"));
  EXPECT_EQ(game::SaveData::Instance->Level, 4);

  // Asked a second time after the cancel, which also shows that the dialog can be opened again.
  ASSERT_TRUE(press("Canvas/ResetBtn"));
  ASSERT_TRUE(press("Canvas/ResetDialogue/Box/ConfirmBtn"));
  EXPECT_FALSE(world_.Find("Canvas/ResetDialogue"));
  EXPECT_EQ(game::SaveData::Instance->Level, 1);
  // Dropping the record in memory forces LoadProgress to build a new one from the file. Without
  // this the last check could pass on the level the reset left in memory, even if nothing had been
  // written.
  game::SaveData::Instance.reset();
  game::Nimbo_SaveLoad::LoadProgress();
  ASSERT_TRUE(game::SaveData::Instance);
  EXPECT_EQ(game::SaveData::Instance->Level, 1) << "the file holds the fresh record";
}

TEST_F(MenuScenes, TheLevelGridHoldsNumberedButtonsOutOfOrderForThePlayableLevels) {
  Open("LevelSelection");
  const game::Nimbo_LevelSelection& screen = *world_.FindObjectOfType<game::Nimbo_LevelSelection>();
  std::vector<std::string> sceneOrder;
  for (const eng::Transform* child : screen.LevelsPanel->transform().children()) {
    sceneOrder.push_back(child->gameObject().name);
  }
  ASSERT_GE(static_cast<int>(sceneOrder.size()), screen.PlayableLevels);
  // Names are compared as numbers, because as text "10" would sort before "2". Every child of the
  // panel therefore needs a numeric name, or std::stoi throws.
  EXPECT_FALSE(std::is_sorted(sceneOrder.begin(), sceneOrder.end(),
                              [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); }));
  ASSERT_EQ(screen.LevelButtons.size(), sceneOrder.size());
  // Whatever the order in the scene, the screen's own list must be in level order: index 0 holds
  // button "1", index 1 holds button "2", and so on.
  for (size_t p = 0; p < screen.LevelButtons.size(); ++p) {
    EXPECT_EQ(screen.LevelButtons[p]->gameObject().name, std::to_string(p + 1));
  }
  EXPECT_EQ(screen.NextScene, game::Scenes::GamePlay);
  EXPECT_EQ(screen.PreviousScene, game::Scenes::MainMenu);
}

TEST_F(MenuScenes, TheThreeHeroesDifferInStatsAndInTheLevelTheyNeed) {
  Open("PlayerSelection");
  const game::Nimbo_PlayerSelection& screen = *world_.FindObjectOfType<game::Nimbo_PlayerSelection>();
  ASSERT_EQ(screen.Players.size(), 3u);
  // Equal entries collapse in a set, so a size of 3 proves that all three heroes differ. For the
  // stats one differing value is enough: {5, 5, 5} and {5, 5, 6} count as two.
  std::set<std::vector<int>> stats;
  std::set<int> required;
  for (const game::PlayerAttributes& hero : screen.Players) {
    stats.insert({hero.Speed, hero.Handling, hero.Acceleration});
    required.insert(hero.LevelRequired);
    EXPECT_TRUE(hero.PlayerObject) << hero.Name;
    if (hero.LevelRequired > 1) {
      EXPECT_FALSE(hero.Info.empty()) << hero.Name << " must say how to unlock it";
    }
  }
  EXPECT_EQ(stats.size(), 3u);
  EXPECT_EQ(required.size(), 3u);
  // A std::set is ordered, so its first element is the lowest level required; it matches the level
  // 1 of a fresh record.
  EXPECT_EQ(*required.begin(), 1) << "the first hero is playable on a fresh install";
}

// The level-selection screen loads the gameplay scene, the hero selection the level selection.
class SpreadLoad : public MenuScenes, public ::testing::WithParamInterface<const char*> {};

TEST_P(SpreadLoad, TheBarHasSeveralStepsBeforeTheSceneIsBuilt) {
  // None of the scenes under test is the main menu, so the name check at the end cannot pass
  // before the load has switched scenes.
  Open("MainMenu");
  const std::shared_ptr<eng::AsyncOperation> load = world_.LoadSceneAsync(GetParam());
  ASSERT_NE(load, nullptr);
  std::set<float> steps;
  // Ends when the load is done or 20 different values have been seen; a load cut off by that limit
  // then fails the check on the active scene.
  while (!load->isDone && steps.size() < 20) {
    world_.Step(1.0 / 60.0);
    // Only different values below 0.9 count. Frames reporting 0.2, 0.2, 0.5 and 0.9 would give two
    // steps, one short of the three required.
    if (load->progress < 0.9f) steps.insert(load->progress);
  }
  EXPECT_GE(steps.size(), 3u) << "opening and at least two parts";
  EXPECT_EQ(world_.activeScene().name(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scenes, SpreadLoad, ::testing::Values("GamePlay", "LevelSelection", "PlayerSelection"),
                         test_names::NamedBy([](const char* scene) { return scene; }));

}  // namespace

namespace {

// Whether each level button, in level order, wears its padlock.
std::vector<bool> Padlocks(const game::Nimbo_LevelSelection& screen) {
  std::vector<bool> locks;
  for (const eng::Ref<eng::Button>& button : screen.LevelButtons) {
    const eng::Transform* lock = button->transform().Find("Lock");
    locks.push_back(lock && lock->gameObject().activeInHierarchy());
  }
  return locks;
}

TEST_F(MenuScenes, ALockedLevelWearsAPadlockThatComesOffWhenItUnlocks) {
  Open("LevelSelection");
  game::Nimbo_LevelSelection& screen = *world_.FindObjectOfType<game::Nimbo_LevelSelection>();
  ASSERT_GE(screen.LevelButtons.size(), 3u);
  std::vector<bool> expected(screen.LevelButtons.size(), true);
  expected[0] = false;  // a fresh progress record opens level 1 only
  EXPECT_EQ(Padlocks(screen), expected);
  for (size_t p = 0; p < expected.size(); ++p) {
    EXPECT_EQ(screen.LevelButtons[p]->interactable, !expected[p]) << "the padlock is where the button is locked";
  }
  screen.UnlockNextLevel();
  world_.Step(1.0 / 60.0);
  expected[1] = false;
  EXPECT_EQ(Padlocks(screen), expected);
}

}  // namespace
