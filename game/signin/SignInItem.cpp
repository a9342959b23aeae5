#include "game/signin/SignInItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/shared/SetShown.h"

namespace game {
namespace {
void ShowTextObject(const eng::Ref<eng::Text>& text, bool active) {
  if (eng::Text* t = text.get()) t->gameObject().SetActive(active);
}

eng::Image* ImageOf(const eng::Ref<eng::GameObject>& part) {
  eng::GameObject* o = part.get();
  return o ? o->GetComponent<eng::Image>() : nullptr;
}

}  // namespace

void SignInItem::SetIndex(int n) {
  _index = n;
  if (eng::Text* t = ItemText.get()) t->text = "第" + std::to_string(n) + "天";
}

void SignInItem::SetNum(int n) {
  _num = n;
  if (eng::Text* t = ItemNumText.get()) t->text = std::to_string(n);
}

void SignInItem::SetIsClick(bool value) {
  _isClick = value;
  SetShown(ItemTigGroup, value);
  ShowTextObject(ItemNumText, value);
  if (eng::Button* b = button()) b->interactable = value;
}

void SignInItem::SetIsNow(bool value) {
  _isNow = value;
  SetShown(ItemNowBg, value);
  SetShown(ItemBg, !value);
  if (eng::Text* t = ItemTigText.get()) t->text = std::string("点击") + (value ? "签到" : "补签");
  _isRepair = !value;
}

void SignInItem::SetIsSignIn(bool value) {
  _isSignIn = value;
  SetShown(ItemComGroup, value);
  SetShown(ItemTigGroup, !value);
  ShowTextObject(ItemNumText, !value);
}

void SignInItem::SetBg(const eng::Sprite& sprite) {
  eng::Image* image = ImageOf(ItemBg);
  if (!image) return;
  image->sprite = sprite;
  // Replaces whatever image type the template had.
  image->type = eng::Image::Type::Simple;
  image->preserveAspect = true;
}

void SignInItem::SetBgColor(eng::Color color) {
  if (eng::Image* image = ImageOf(ItemBg)) image->color = color;
}

eng::Sprite SignInItem::Bg() const {
  const eng::Image* image = ImageOf(ItemBg);
  return image ? image->sprite : eng::Sprite{};
}

eng::Color SignInItem::BgColor() const {
  const eng::Image* image = ImageOf(ItemBg);
  // Without an image this is (0,0,0,0), the value SignInData uses for "the template's own colour".
  return image ? image->color : eng::Color(0, 0, 0, 0);
}

}  // namespace game
