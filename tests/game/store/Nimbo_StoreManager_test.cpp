/*
 * Drives a coin store through its item buttons and checks the balance, the saved progress and the
 * alerts. The fixture builds the panel and its items, and Start sets the balance and runs the
 * first frame, in which the store fills its buttons. A press then checks the price against
 * SaveData::Instance, pays, saves and may raise an alert on the activity bridge. Tests call Start
 * before they press anything.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/GameFixture.h"
#include "game/flow/StartupStep.h"
#include "game/store/Nimbo_StoreManager.h"

namespace game::test {
namespace {

// A store panel with four item buttons; the third has no "Icon" child.
class CoinStore : public GameFixture {
 protected:
  // Names, keys and prices sit in one table, so the item index used by the tests is the row
  // number: 0 costs 100, 1 costs 30, 2 costs 250 and 3 is free.
  CoinStore() {
    StartupStep::Run();
    eng::GameObject& panel = world_.CreateObject("Store");
    store_ = &panel.AddComponent<Nimbo_StoreManager>();
    store_->Coins = world_.CreateObject("Balance", &panel.transform()).AddComponent<eng::Text>();
    const struct {
      const char* name;
      const char* key;
      int price;
    } items[] = {{"Bullets x100", "Bullets", 100}, {"Shield", "Shield", 30}, {"Rockets", "Rockets", 250}, {"Fuel", "Fuel", 0}};
    for (int i = 0; i < 4; ++i) {
      eng::GameObject& button = world_.CreateObject("Item" + std::to_string(i), &panel.transform());
      button.AddComponent<eng::Button>();
      world_.CreateObject("Name", &button.transform()).AddComponent<eng::Text>();
      world_.CreateObject("Price", &button.transform()).AddComponent<eng::Text>();
      if (i != 2) world_.CreateObject("Icon", &button.transform()).AddComponent<eng::Image>();
      VirtualItem item;
      item.Name = items[i].name;
      item.ItemKey = items[i].key;
      item.Price = items[i].price;
      item.Icon = eng::Sprite::Named(std::string("icon ") + items[i].key);
      item.ItemButton = button.GetComponent<eng::Button>();
      store_->VirtualItems.push_back(item);
    }
  }

  // The balance goes in before the frame, so the store's first look at the record already sees it.
  void Start(int balance) {
    SaveData::Instance->Coins = balance;
    world_.Step(1.0 / 60.0);
  }
  eng::Button& ButtonOf(int i) { return *store_->VirtualItems[i].ItemButton; }
  // Dereferences the child and its Text unchecked, so it suits only "Name" and "Price"; "Icon"
  // holds an Image and is absent on item 2.
  std::string PartText(int i, const char* part) {
    return ButtonOf(i).transform().Find(part)->gameObject().GetComponent<eng::Text>()->text;
  }
  const std::vector<eng::AlertDialog>& Alerts() const { return bridge_->alerts(); }
  // Swaps in a new record before loading, so the number comes from the save and not from memory.
  // The old record is gone afterwards, so tests call this after their checks on the live one.
  int SavedCoins() {
    SaveData::Instance = std::make_unique<SaveData>();
    Nimbo_SaveLoad::LoadProgress();
    return SaveData::Instance->Coins;
  }

  Nimbo_StoreManager* store_ = nullptr;
};

TEST_F(CoinStore, SetUpFillsEachButtonAndAMissingChildIsAWarningThatSparesTheRest) {
  Start(40);
  EXPECT_EQ(PartText(0, "Name"), "Bullets x100");
  EXPECT_EQ(PartText(0, "Price"), "100");
  EXPECT_EQ(ButtonOf(1).transform().Find("Icon")->gameObject().GetComponent<eng::Image>()->sprite.name, "icon Shield");
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "item 2 has no \"Icon\" child"), 1);
  EXPECT_EQ(PartText(2, "Name"), "Rockets");
  EXPECT_EQ(PartText(2, "Price"), "250");
  // Press returns true because the button was wired despite the missing icon. With 40 coins
  // against a price of 250, the result is the refusal alert.
  EXPECT_TRUE(ButtonOf(2).Press()) << "its button still buys";
  EXPECT_EQ(Alerts().back().title, "Alert");
}

// The price may equal the balance: 100 - 100 leaves 0. The second press finds 0 against 100 and is
// refused, and the saved value agrees with the one in memory.
TEST_F(CoinStore, ExactlyEnoughCoinsBuysDownToZeroThenTheNextPressShowsTheAlertAndChangesNothing) {
  Start(100);
  ButtonOf(0).Press();
  EXPECT_EQ(SaveData::Instance->Coins, 0);
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].title, "Congratulations");
  EXPECT_EQ(Alerts()[0].message, "Bullets x100 Added to Your Inventory !");
  EXPECT_EQ(Alerts()[0].button, "Ok");
  ButtonOf(0).Press();
  ASSERT_EQ(Alerts().size(), 2u);
  EXPECT_EQ(Alerts()[1].title, "Alert");
  EXPECT_EQ(Alerts()[1].message, " You Don't Have Enough Coins !");
  EXPECT_EQ(Alerts()[1].button, "Ok");
  EXPECT_EQ(SaveData::Instance->Coins, 0);
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_FALSE(log_.contains("Save file modification detected"));
}

// Pays 30 out of 50, leaving 20 both in memory and in the save.
TEST_F(CoinStore, AnItemThatIsNotBulletsIsPaidForAndSavedWithoutADialog) {
  Start(50);
  ButtonOf(1).Press();
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(SaveData::Instance->Coins, 20);
  EXPECT_EQ(SavedCoins(), 20);
}

TEST_F(CoinStore, ThePriceCannotTakeTheBalanceBelowZero) {
  // One coin short of item 2's price of 250, the closest balance that must still be refused.
  Start(249);
  store_->PurchaseVirtualItem(2);
  // Subtracting -500 would raise the balance to 749, so a negative price is refused and logged.
  store_->VirtualItems[3].Price = -500;
  store_->PurchaseVirtualItem(3);
  // Only indexes 0 to 3 exist; any other is logged and changes nothing.
  store_->PurchaseVirtualItem(7);
  EXPECT_EQ(SaveData::Instance->Coins, 249);
  EXPECT_TRUE(log_.contains("negative price"));
  EXPECT_TRUE(log_.contains("there is no item 7"));
}

TEST_F(CoinStore, TheBalanceLabelFollowsTheRecordAfterEachFrame) {
  Start(5);
  EXPECT_EQ(store_->Coins->text, "5");
  // Written past the store, so the label can only follow by reading the record again each frame.
  SaveData::Instance->Coins = 1234;
  world_.Step(1.0 / 60.0);
  EXPECT_EQ(store_->Coins->text, "1234");
}

TEST_F(CoinStore, ClosingRunsTimeAndSoundAgainAndHidesTheStore) {
  Start(0);
  // Stopped time and paused sound are set up by hand; CloseStore has to undo both without a frame
  // running, as none is stepped here.
  world_.time().timeScale = 0;
  eng::Audio::Of(world_).SetPause(true);
  store_->CloseStore();
  EXPECT_EQ(world_.time().timeScale, 1);
  EXPECT_FALSE(eng::Audio::Of(world_).pause());
  EXPECT_FALSE(store_->gameObject().activeSelf());
}

TEST_F(CoinStore, TheAlertStaysOpenUntilItsButtonIsPressed) {
  Start(0);
  ButtonOf(0).Press();
  eng::ActivityBridge& bridge = eng::ActivityBridge::Current();
  ASSERT_TRUE(bridge.openAlert());
  EXPECT_TRUE(log_.contains("Alert dialog \"Alert\": \" You Don't Have Enough Coins !\" [Ok]"));
  EXPECT_TRUE(bridge.PressAlertButton());
  EXPECT_FALSE(bridge.openAlert());
  // With no alert open there is nothing to press, so the call reports false.
  EXPECT_FALSE(bridge.PressAlertButton());
}

}  // namespace
}  // namespace game::test
