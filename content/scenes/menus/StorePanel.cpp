// The coin store: the balance at the top, one button per catalogue item (icon, name, price), and
// a close button. It slides up over a dimmed menu; closing hides it at once.
// Paths: Canvas/StorePanel/Box/Items/<key> (Canvas/StorePanel/Box/Items/Bullets, ...),
// Canvas/StorePanel/Box/CloseBtn.

#include <string>

#include "content/catalog/StoreItems.h"
#include "content/scenes/menus/MainMenuPanels.h"
#include "content/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "game/signin/UIManagerPello.h"
#include "game/store/Nimbo_StoreManager.h"

namespace content::scenes {

namespace {

using namespace ui;

constexpr eng::Vec2 kBox{940, 540};
constexpr eng::Vec2 kItem{164, 250};
// Five items take 5 * 164 + 4 * 14 = 876 of the row's 900. A sixth would need 1054 and run past
// the box.
constexpr float kItemGap = 14;

// The store shows an item through three children it finds by name: "Icon", "Name" and "Price".
eng::Button& ItemButton(eng::GameObject& row, int index, int count, const catalog::StoreItemRow& item) {
  // Centres the row for any count. With five items the centres run from -356 to 356 in steps of
  // 178. With four, dividing by 2.0f keeps the half step, so the first is at -267.
  const float x = (static_cast<float>(index) - (count - 1) / 2.0f) * (kItem.x + kItemGap);
  // Made without a caption or an action: the button is handed to the store through the item's
  // ItemButton.
  eng::Button& button = CaptionButton(row, item.key, {{0.5f, 0.5f}, {x, 0}, kItem}, "", nullptr, "",
                                      {palette::kButton, 20, ""});
  ObjectBuilder icon = Area(button.gameObject(), "Icon", {{0.5f, 1}, {0, -20}, {96, 96}});
  icon.With<eng::Image>([&item](eng::Image& image) {
    image.color = item.iconColor;
    // The icon lies over the button, so it is kept out of pointer hits and a press on it reaches
    // the button.
    image.raycastTarget = false;
  });
  Label(button.gameObject(), "Name", {{0.5f, 0.5f}, {0, -28}, {kItem.x - 12, 56}}, "", 18, palette::kText);
  // Added before the price, which has the same rectangle, so that the text is drawn on top of the
  // bar.
  Decor(button.gameObject(), "PriceBar", {{0.5f, 0}, {0, 14}, {kItem.x - 24, 40}}, eng::Color(0, 0, 0, 0.35f));
  Label(button.gameObject(), "Price", {{0.5f, 0}, {0, 14}, {kItem.x - 24, 40}}, "", 24, palette::kGold,
        eng::TextAnchor::MiddleCenter, true);
  return button;
}

// Builds each button together with the VirtualItem that refers to it, so the store's list has the
// catalogue's order, as does the row on screen.
void Items(eng::GameObject& box, game::Nimbo_StoreManager& store) {
  const auto rows = catalog::StoreItems();
  ObjectBuilder row = Area(box, "Items", {{0.5f, 0.5f}, {0, -30}, {kBox.x - 40, kItem.y}});
  for (size_t i = 0; i < rows.size(); ++i) {
    const catalog::StoreItemRow& r = rows[i];
    game::VirtualItem item;
    item.Name = r.name;
    item.ItemKey = r.key;
    item.Price = r.price;
    item.AmountToGive = r.amountToGive;
    item.Icon = eng::Sprite::Named(r.icon);
    item.ItemButton = ItemButton(row, static_cast<int>(i), static_cast<int>(rows.size()), r);
    store.VirtualItems.push_back(item);
  }
}

void Balance(eng::GameObject& box, game::Nimbo_StoreManager& store) {
  // Caption, coin and number are laid out as one line: the caption ends at -115, the coin spans
  // -110 to -70 and the number starts at -60.
  ObjectBuilder coin = Area(box, "CoinIcon", {{0.5f, 1}, {-90, -108}, {40, 40}});
  coin.With<eng::Image>([](eng::Image& image) {
    image.sprite = eng::Sprite::Named("Disc");
    image.color = palette::kGold;
    image.raycastTarget = false;
  });
  Label(box, "CoinsCaption", {{0.5f, 1}, {-175, -108}, {120, 40}}, "金币", 26, palette::kSoftText,
        eng::TextAnchor::MiddleRight);
  // Shows 0 until the store writes the balance into this label.
  store.Coins = Label(box, "Coins", {{0.5f, 1}, {40, -108}, {200, 44}}, "0", 34, palette::kGold,
                      eng::TextAnchor::MiddleLeft, true);
}

}  // namespace

std::function<void()> BuildStorePanel(eng::GameObject& canvas) {
  const Dialog dialog = MakeDialog(canvas, "StorePanel", MenuDialogLook(kBox));
  game::Nimbo_StoreManager& store = dialog.layer.AddComponent<game::Nimbo_StoreManager>();
  eng::GameObject& box = dialog.box;
  // The group is in place before slide.Init is given the box.
  box.AddComponent<eng::CanvasGroup>();
  Label(box, "Title", {{0.5f, 1}, {0, -26}, {700, 56}}, "金币商店", 40, palette::kGold, eng::TextAnchor::MiddleCenter, true);
  Label(box, "TitleEN", {{0.5f, 1}, {0, -70}, {700, 26}}, "COIN STORE", 18, palette::kSoftText);
  Balance(box, store);
  Items(box, store);
  const eng::Ref<game::Nimbo_StoreManager> ref(store);
  // Closing goes to the store, not to the slide component that opens the panel.
  CaptionButton(box, "CloseBtn", {{0.5f, 0}, {0, 24}, {240, 64}}, "关闭", Call(ref, &game::Nimbo_StoreManager::CloseStore),
                "Nimbo_StoreManager.CloseStore", {palette::kQuiet, 26, "CLOSE"});

  // The slide-up: the box is the body, the store's own dimmed layer the backdrop.
  game::UIManagerPello& slide = dialog.layer.AddComponent<game::UIManagerPello>();
  // Init takes the image on the dialog's layer, so it depends on MakeDialog putting one there.
  slide.Init(box, dialog.layer.GetComponent<eng::Image>());
  // Hidden once everything is attached. The slide component sits on this same layer, so the
  // returned function calls Show while its own object is inactive.
  dialog.layer.SetActive(false);
  const eng::Ref<game::UIManagerPello> slideRef(slide);
  return [slideRef] {
    if (game::UIManagerPello* s = slideRef.get()) s->Show(game::Jtran::Move);
  };
}

}  // namespace content::scenes
