// The main menu's sign-in calendar and coin store are built from their catalogue rows: one store
// button per item row, one reward per day, and each day shows what it gives.

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "content/catalog/SignInRewards.h"
#include "content/catalog/StoreItems.h"
#include "engine/core/Transform.h"
#include "engine/services/LocalClock.h"
#include "engine/ui/Text.h"
#include "game/signin/SignInReward.h"
#include "game/signin/SignViewInfo.h"
#include "game/store/Nimbo_StoreManager.h"

namespace {

class MenuPanels : public content::test::ContentFixture {
 protected:
  // Pins the local date so that the calendar does not depend on the day the tests run. The setting
  // is static and outlives the fixture, which is why the destructor has to clear it for later
  // tests.
  MenuPanels() { eng::LocalClock::SetFixed(*eng::LocalDateTime::Parse("2026-12-24")); }
  ~MenuPanels() override { eng::LocalClock::ClearFixed(); }
};

// Counts the manager's items against the rows first, then opens the panel as a player would and
// looks for each button by its row's key. The key therefore doubles as the object name in the
// scene, and renaming either one alone breaks the match.
TEST_F(MenuPanels, TheStoreHasAButtonPerCatalogueItemBulletsAmongThem) {
  const auto rows = content::catalog::StoreItems();
  ASSERT_GE(rows.size(), 4u);
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& r) { return std::string(r.key) == "Bullets"; }));
  Open("MainMenu");
  ASSERT_TRUE(world_.Find("Canvas/StoreBtn"));
  game::Nimbo_StoreManager* store = world_.FindObjectOfType<game::Nimbo_StoreManager>(true);
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->VirtualItems.size(), rows.size());
  world_.Find("Canvas/StoreBtn")->GetComponent<eng::Button>()->Press();
  // The panel gets a second of frames to open before its buttons are looked up by path.
  Seconds(1);
  for (size_t i = 0; i < rows.size(); ++i) {
    eng::GameObject* button = world_.Find(std::string("Canvas/StorePanel/Box/Items/") + rows[i].key);
    ASSERT_NE(button, nullptr) << rows[i].key;
    // The label must be the plain decimal price, with no currency sign or separators.
    EXPECT_EQ(button->transform().Find("Price")->gameObject().GetComponent<eng::Text>()->text, std::to_string(rows[i].price));
  }
  EXPECT_FALSE(log_.contains("[warning]"));
}

TEST_F(MenuPanels, EachDayOfTheCalendarGivesItsCatalogueCoinsAndShowsThemWhileOpen) {
  Open("MainMenu");
  const game::SignInReward* reward = world_.FindObjectOfType<game::SignInReward>(true);
  ASSERT_NE(reward, nullptr);
  ASSERT_EQ(reward->DayCoins.size(), content::catalog::kSignInDays.size());
  for (size_t d = 0; d < reward->DayCoins.size(); ++d) EXPECT_EQ(reward->DayCoins[d], content::catalog::kSignInDays[d].coins);
  game::SignViewInfo* panel = world_.FindObjectOfType<game::SignViewInfo>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(world_.FindIncludingInactive("SignInCanvas/GroupView/SignInMain/FinalGroup/Day7"));
  // Every day tells what it gives, today's and those still to come alike, and a signed day still
  // does: nothing of the day's state hides it.
  auto rewardsShown = [&](const char* when) {
    for (int day = 1; day <= static_cast<int>(content::catalog::kSignInDays.size()); ++day) {
      const game::SignInItem* item = panel->ItemOfDay(day);
      ASSERT_NE(item, nullptr) << day;
      ASSERT_TRUE(item->ItemRewardText) << day;
      EXPECT_EQ(item->ItemRewardText->text,
                "+" + std::to_string(content::catalog::kSignInDays[static_cast<size_t>(day - 1)].coins) + " 金币")
          << when << ", day " << day;
      for (const eng::Transform* t = &item->ItemRewardText->transform(); t != &item->transform(); t = t->parent()) {
        EXPECT_TRUE(t->gameObject().activeSelf()) << when << ", day " << day << ": " << t->gameObject().name;
      }
    }
  };
  rewardsShown("first opening");
  ASSERT_TRUE(world_.Find("Canvas/SignInBtn")->GetComponent<eng::Button>()->Press());
  Seconds(1);
  ASSERT_TRUE(panel->ItemOfDay(1)->button()->Press());
  ASSERT_TRUE(panel->ItemOfDay(1)->isSignIn());
  rewardsShown("day 1 signed");
}

}  // namespace
