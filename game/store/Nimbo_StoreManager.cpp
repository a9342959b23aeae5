#include "game/store/Nimbo_StoreManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/channel/ActivityBridge.h"
#include "engine/core/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateReport.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/flow/SaveData.h"
#include "game/flow/StartupStep.h"

namespace game {
namespace {

constexpr const char* kReportKey = "store";

// The child `name` of the button and its component T, or null after a warning.
template <class T>
T* ButtonPart(eng::Button& button, const char* name, int index) {
  // A missing child and a child without the component T are treated alike: one warning, then null,
  // which makes the caller skip that part only.
  eng::Transform* child = button.transform().Find(name);
  T* part = child ? child->gameObject().GetComponent<T>() : nullptr;
  if (!part) {
    eng::Log::Warning("Nimbo_StoreManager: the button of item " + std::to_string(index) + " has no \"" + name +
                      "\" child to show it; the item's other parts are still set up");
  }
  return part;
}

}  // namespace

Nimbo_StoreManager::Nimbo_StoreManager() {
  OnMessage("CloseStore", &Nimbo_StoreManager::CloseStore);
  OnMessage("PurchaseVirtualItem", &Nimbo_StoreManager::PurchaseVirtualItem);
}

void Nimbo_StoreManager::Start() {
  StartupStep::Run();
  for (int i = 0; i < static_cast<int>(VirtualItems.size()); ++i) SetUpItem(i);
  const eng::Ref<Nimbo_StoreManager> self(this);
  eng::StateReport::Add(kReportKey, [self] {
    eng::OrderedJson out = eng::OrderedJson::object();
    const Nimbo_StoreManager* store = self.get();
    // The report may outlive the store; it then gives an empty object.
    if (!store) return out;
    out["open"] = store->gameObject().activeSelf();
    out["balanceText"] = store->Coins ? store->Coins->text : "";
    const auto& alert = eng::ActivityBridge::Current().openAlert();
    out["alert"] = alert ? eng::OrderedJson{{"title", alert->title}, {"message", alert->message}, {"button", alert->button}}
                         : eng::OrderedJson(nullptr);
    eng::OrderedJson items = eng::OrderedJson::array();
    for (const VirtualItem& item : store->VirtualItems) {
      items.push_back({{"Name", item.Name}, {"ItemKey", item.ItemKey}, {"Price", item.Price}});
    }
    out["items"] = std::move(items);
    return out;
  });
}

void Nimbo_StoreManager::OnDestroy() { eng::StateReport::Remove(kReportKey); }

void Nimbo_StoreManager::SetUpItem(int index) {
  if (!eng::contract::Holds(index >= 0 && index < static_cast<int>(VirtualItems.size()), [&] {
        return "Nimbo_StoreManager::SetUpItem(" + std::to_string(index) + ") with " + std::to_string(VirtualItems.size()) +
               " items: the store sets up the items it has";
      }))
    return;
  const VirtualItem& item = VirtualItems[index];
  eng::Button* button = item.ItemButton.get();
  if (!button) {
    eng::Log::Warning("Nimbo_StoreManager: item " + std::to_string(index) + " (" + item.Name + ") has no button");
    return;
  }
  if (auto* name = ButtonPart<eng::Text>(*button, "Name", index)) name->text = item.Name;
  if (auto* price = ButtonPart<eng::Text>(*button, "Price", index)) price->text = std::to_string(item.Price);
  if (auto* icon = ButtonPart<eng::Image>(*button, "Icon", index)) icon->sprite = item.Icon;
  const eng::Ref<Nimbo_StoreManager> self(this);
  button->onClick.AddListener([self, index] {
    if (Nimbo_StoreManager* store = self.get()) store->PurchaseVirtualItem(index);
  });
}

void Nimbo_StoreManager::PurchaseVirtualItem(int index) {
  // The index can also come from a message, so it is not known to be in range.
  if (index < 0 || index >= static_cast<int>(VirtualItems.size())) {
    eng::Log::Warning("Nimbo_StoreManager: there is no item " + std::to_string(index));
    return;
  }
  const VirtualItem& item = VirtualItems[index];
  if (item.Price < 0) {
    // Paying a negative price would add coins: bad content, not a purchase.
    eng::Log::Warning("Nimbo_StoreManager: item " + item.Name + " has a negative price; it cannot be bought");
    return;
  }
  // Step 1.
  if (!CoinsCheck(item.Price)) {
    // Nothing has been deducted or saved yet, so a refusal leaves the record as it was.
    eng::ActivityBridge::Current().ShowAlert({"Alert", kNotEnoughCoins, "Ok"});
    return;
  }
  // Step 2.
  if (item.ItemKey == kBulletsKey) {
    // Items with other keys are bought without a message; the payment below is the same for them.
    eng::ActivityBridge::Current().ShowAlert({"Congratulations", item.Name + " Added to Your Inventory !", "Ok"});
  }
  // Step 3.
  SaveData::Instance->Coins -= item.Price;
  // Saved straight after the deduction, so the record holds the reduced balance: 120 coins less a
  // price of 50 is stored as 70.
  Nimbo_SaveLoad::SaveProgress();
  GameManager::Instance().UpdateInventory();
  eng::Log::Info("Store: bought " + item.Name + " for " + std::to_string(item.Price) + " coins; balance " +
                 std::to_string(SaveData::Instance->Coins));
}

bool Nimbo_StoreManager::CoinsCheck(int price) {
  StartupStep::Run();
  // An exact match is enough: 50 coins buy an item of 50 and leave 0. Instance is used without a
  // test, so the startup step must have set it by now.
  return SaveData::Instance->Coins >= price;
}

void Nimbo_StoreManager::UpdateCoins() {
  eng::Text* label = Coins.get();
  // Runs every frame, possibly before a record exists; the label then keeps its text.
  if (!label || !SaveData::Instance) return;
  label->text = std::to_string(SaveData::Instance->Coins);
}

void Nimbo_StoreManager::CloseStore() {
  // Sets normal speed outright; a different time scale in force before the store opened is not
  // brought back.
  world().time().timeScale = 1;
  eng::Audio::Of(world()).SetPause(false);
  gameObject().SetActive(false);
}

}  // namespace game
