#include "content/templates/signin/SignInItemTemplates.h"

#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/signin/SignInItem.h"

namespace content::templates {
namespace {

using namespace ui;

constexpr eng::Color kNowBg{0.98f, 0.58f, 0.12f, 1};
constexpr eng::Color kCoin{1.0f, 0.84f, 0.3f, 1};
// Partly transparent, so a signed day stays readable under its cover.
constexpr eng::Color kSigned{0.02f, 0.05f, 0.1f, 0.62f};
constexpr eng::Color kTick{0.4f, 1.0f, 0.5f, 1};

// A full-size picture layer of the item; clicks pass through to the item's button.
eng::GameObject& Layer(eng::GameObject& item, const char* name, eng::Color color, const char* sprite = nullptr) {
  ObjectBuilder layer = FullScreen(item, name).With<eng::Image>([&](eng::Image& image) {
    image.color = color;
    image.raycastTarget = false;
    if (sprite) image.sprite = eng::Sprite::Named(sprite);
  });
  // The builder converts to the object it wraps, so the returned reference does not depend on the
  // local builder.
  return layer;
}

// Unlike Layer, this has a place and size of its own and needs a sprite name.
eng::GameObject& Picture(eng::GameObject& parent, const char* name, const Place& place, const char* sprite, eng::Color color) {
  ObjectBuilder picture = Area(parent, name, place).With<eng::Image>([&](eng::Image& image) {
    image.sprite = eng::Sprite::Named(sprite);
    image.color = color;
    image.raycastTarget = false;
  });
  return picture;
}

// One day; `size` is the cell the panel's layout gives it (canvas units), `iconSize` its coin,
// `rewardSize` the font of what the day gives.
void BuildDay(eng::GameObject& root, eng::Vec2 size, float iconSize, int rewardSize) {
  Placed(root, {{0.5f, 0.5f}, {0, 0}, size});
  root.AddComponent<eng::Image>().color = eng::Color(0, 0, 0, 0);  // invisible, takes the clicks
  eng::Button& button = root.AddComponent<eng::Button>();
  game::SignInItem& item = root.AddComponent<game::SignInItem>();

  item.ItemBg = Layer(root, "ItemBg", palette::kButton, "RoundedRect");
  item.ItemNowBg = Layer(root, "ItemNowBg", kNowBg, "RoundedRect");
  item.ItemNowBg->SetActive(false);
  item.ItemIcon = Picture(root, "ItemIcon", {{0.5f, 0.5f}, {0, 16}, {iconSize, iconSize}}, "Disc", kCoin);
  Label(*item.ItemIcon, "Mark", {{0.5f, 0.5f}, {0, 0}, {iconSize, iconSize}}, "金", static_cast<int>(iconSize * 0.55f),
        eng::Color(0.55f, 0.36f, 0.05f, 1), eng::TextAnchor::MiddleCenter, true);

  item.ItemTextGroup = Area(root, "ItemTextGroup", {{0.5f, 1}, {0, -6}, {size.x, 32}}).object();
  item.ItemText = Label(*item.ItemTextGroup, "ItemText", {{0.5f, 0.5f}, {0, 0}, {size.x, 32}}, "", 22, palette::kText,
                        eng::TextAnchor::MiddleCenter, true);
  item.ItemNumText = Label(root, "ItemNumText", {{0.5f, 0}, {0, 36}, {size.x, 28}}, "", 20, kCoin);
  // Under the coin on every day, signed, today's or still to come.
  item.ItemRewardText = Label(root, "ItemRewardText", {{0.5f, 0.5f}, {0, 16 - iconSize / 2 - 14}, {size.x, 26}}, "",
                              rewardSize, palette::kText, eng::TextAnchor::MiddleCenter, true);

  item.ItemTigGroup = Decor(root, "ItemTigGroup", {{0.5f, 0}, {0, 6}, {size.x - 16, 30}}, eng::Color(0, 0, 0, 0.35f)).object();
  item.ItemTigText = Label(*item.ItemTigGroup, "ItemTigText", {{0.5f, 0.5f}, {0, 0}, {size.x - 16, 30}}, "", 18,
                           palette::kText);

  item.ItemComGroup = Layer(root, "ItemComGroup", kSigned, "RoundedRect");
  item.ItemComIcon = Picture(*item.ItemComGroup, "ItemComIcon", {{0.5f, 0.5f}, {0, 8}, {56, 56}}, "Checkmark", kTick);
  Label(*item.ItemComGroup, "Done", {{0.5f, 0}, {0, 10}, {size.x, 28}}, "已签到", 20, kTick, eng::TextAnchor::MiddleCenter,
        true);
  item.ItemComGroup->SetActive(false);
  button.targetGraphic = root.GetComponent<eng::Image>();
}

}  // namespace

void RegisterSignInItemTemplates(eng::World& world) {
  world.templates().Add(kSignInDayTemplate, [](eng::GameObject& root) { BuildDay(root, {150, 150}, 56, 20); });
  world.templates().Add(kSignInFinalDayTemplate, [](eng::GameObject& root) { BuildDay(root, {230, 310}, 110, 30); });
}

}  // namespace content::templates
