#pragma once
// The coin store: one button per virtual item shows its name, price and icon; pressing it buys
// the item with the coin balance of the progress record, which is saved at once. The result is
// shown in the platform's native alert dialog. The balance label follows the record every frame.
// The store keeps no state of its own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/store/VirtualItem.h"

namespace game {

class Nimbo_StoreManager : public eng::Component {
 public:
  static constexpr const char* kBulletsKey = "Bullets";
  static constexpr const char* kNotEnoughCoins = " You Don't Have Enough Coins !";

  std::vector<VirtualItem> VirtualItems;
  eng::Ref<eng::Text> Coins;  // shows the balance

  Nimbo_StoreManager();

  void Start() override;
  void LateUpdate() override { UpdateCoins(); }
  void OnDestroy() override;

  // Buys item `index`: the click listener of that item's button.
  void PurchaseVirtualItem(int index);
  static bool CoinsCheck(int price);
  void UpdateCoins();
  // The close button: time and sound run again, the store hides.
  void CloseStore();

 private:
  void SetUpItem(int index);
};

}  // namespace game
