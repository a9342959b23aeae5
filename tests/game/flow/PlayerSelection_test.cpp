// The hero selection: stats, locks by level, the arrows, and the next scene behind the loading bar.

#include <gtest/gtest.h>

#include "game/flow/MenuFixture.h"

using namespace game;

namespace {

// Reads the hero screen as the player sees it: which objects are visible and how full the stat
// bars are.
class PlayerSelection : public test::MenuFixture {
 protected:
  // Relies on Find passing over hidden objects, so a null result means not visible rather than not
  // existing.
  bool Shown(const char* name) { return world_.Find(name) != nullptr; }
  float Fill(const eng::Ref<eng::Image>& bar) { return bar->fillAmount(); }
};

TEST_F(PlayerSelection, AHeroNeedingAHigherLevelIsLockedWithItsInfoAndOneAtTheLevelIsPlayable) {
  // The values are speed, handling, acceleration and the level needed. Stats are percentages, so
  // 40 fills a bar to 0.40. With levels unlocked up to 2, the hero needing 3 is locked and the one
  // needing exactly 2 is not.
  heroes = {{40, 55, 65, 3}, {50, 50, 50, 2}};
  UnlockedUpTo(2);
  Open("PlayerSelection");
  const Selection_Elements& ui = Heroes().Selection_UI;

  EXPECT_TRUE(Heroes().Players[0].Locked);
  EXPECT_EQ(ui.InfoText->text, "Reach level 3");
  EXPECT_FALSE(ui.PlayBtn->interactable);
  EXPECT_FLOAT_EQ(Fill(ui.Speed_Bar), 0.40f);
  EXPECT_FLOAT_EQ(Fill(ui.Handling_Bar), 0.55f);
  EXPECT_FLOAT_EQ(Fill(ui.Acceleration_Bar), 0.65f);

  Heroes().Next();
  EXPECT_FALSE(Heroes().Players[1].Locked);
  EXPECT_EQ(ui.InfoText->text, "");
  EXPECT_TRUE(ui.PlayBtn->interactable);
  EXPECT_FLOAT_EQ(Fill(ui.Speed_Bar), 0.5f);
}

TEST_F(PlayerSelection, OnlyTheShownHeroIsVisibleAndTheArrowsHideAtTheEnds) {
  Open("PlayerSelection");
  struct Expect {
    const char* hero;
    bool prev;
    bool next;
  };
  const Expect expected[] = {{"Hero0", false, true}, {"Hero1", true, true}, {"Hero2", true, false}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].hero);
    EXPECT_EQ(Heroes().current, i);
    // One side is made a std::string so that the texts are compared and not the pointers.
    for (const char* hero : {"Hero0", "Hero1", "Hero2"}) EXPECT_EQ(Shown(hero), hero == std::string(expected[i].hero));
    EXPECT_EQ(Shown("PrevBtn"), expected[i].prev);
    EXPECT_EQ(Shown("NextBtn"), expected[i].next);
    // Stops at the last hero, where the next arrow is hidden.
    if (i < 2) Heroes().Next();
  }
  Heroes().Previous();
  EXPECT_TRUE(Shown("Hero1"));
  EXPECT_TRUE(Shown("PrevBtn"));
  EXPECT_TRUE(Shown("NextBtn"));
}

TEST_F(PlayerSelection, PlayChoosesTheHeroAndLoadsTheNextSceneBehindTheBar) {
  UnlockedUpTo(3);
  Open("PlayerSelection");
  EXPECT_EQ(world_.Find("LoadingScreen"), nullptr);
  Heroes().Next();
  Heroes().PlayLevel();
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 1);
  EXPECT_NE(world_.Find("LoadingScreen"), nullptr);

  const eng::Ref<eng::Slider> bar = Heroes().Selection_UI.FillBar;
  // Holds back the scene change so the full bar can be read. Loading progress waits at 0.9
  // meanwhile, and the bar scales that to 1.
  Heroes().async->allowSceneActivation = false;
  Frames(2);
  EXPECT_GT(bar->value(), 0.0f);
  EXPECT_LT(bar->value(), 0.9f);
  Frames(4);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f) << "full from nine tenths";
  Heroes().async->allowSceneActivation = true;
  Frames(1);
  EXPECT_EQ(Active(), "LevelSelection");
}

TEST_F(PlayerSelection, AHeroWithALevelOfItsOwnStartsThatLevelAtOnce) {
  UnlockedUpTo(3);
  Open("PlayerSelection");
  // A start level of its own makes PlayLevel set CurrentLevel and skip the level selection.
  Heroes().Players[1].StartLevel = 7;
  Heroes().Next();
  Heroes().PlayLevel();
  EXPECT_EQ(GameManager::Instance().CurrentPlayer, 1);
  EXPECT_EQ(GameManager::Instance().CurrentLevel, 7);
  Frames(8);
  EXPECT_EQ(Active(), "GamePlay");
}

TEST_F(PlayerSelection, BackOpensThePreviousScreen) {
  Open("PlayerSelection");
  Heroes().BackBtn();
  Frames(1);
  EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(PlayerSelection, AScreenWithoutHeroesReportsItInsteadOfFailing) {
  // Must come before Open, which builds the screen from this list.
  heroes.clear();
  Open("PlayerSelection");
  EXPECT_TRUE(log_.contains("Nimbo_PlayerSelection has no hero 0"));
}

}  // namespace
