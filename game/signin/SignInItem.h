#pragma once
// One day of the sign-in panel, made from an item template. Each property stores its value and
// changes the item's look at once (which parts show, the texts, whether its button responds).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/render/Color.h"

namespace game {

class SignInItem : public eng::Component {
 public:
  // ---- parts of the template ----
  eng::Ref<eng::GameObject> ItemBg;         // normal background (an image)
  eng::Ref<eng::GameObject> ItemNowBg;      // today's background (an image)
  eng::Ref<eng::GameObject> ItemIcon;
  eng::Ref<eng::GameObject> ItemTigGroup;   // the call to action
  eng::Ref<eng::Text> ItemTigText;
  eng::Ref<eng::GameObject> ItemTextGroup;  // the day label
  eng::Ref<eng::Text> ItemText;
  eng::Ref<eng::GameObject> ItemComGroup;   // the signed mark
  eng::Ref<eng::GameObject> ItemComIcon;
  eng::Ref<eng::Text> ItemNumText;
  // What the day gives, written by the reward listener; shown whatever the day's state, so a
  // future day tells what it will bring (none of the properties below touches it).
  eng::Ref<eng::Text> ItemRewardText;

  // ---- properties ----
  int index() const { return _index; }
  void SetIndex(int n);             // the label "第n天"
  int num() const { return _num; }
  void SetNum(int n);               // the number shown on the item
  bool isClick() const { return _isClick; }
  void SetIsClick(bool value);      // call to action, number and button
  bool isNow() const { return _isNow; }
  void SetIsNow(bool value);        // today's background and the sign-in or make-up call
  bool isRepair() const { return _isRepair; }
  void SetIsRepair(bool value) { _isRepair = value; }
  bool isSignIn() const { return _isSignIn; }
  void SetIsSignIn(bool value);     // the signed mark
  void SetBg(const eng::Sprite& sprite);
  void SetBgColor(eng::Color color);
  // The template's own background sprite and colour.
  eng::Sprite Bg() const;
  eng::Color BgColor() const;

  void openSingIn() { SetIsSignIn(true); }

  // The button on the item's own object (null when the template has none).
  eng::Button* button() const { return gameObject().GetComponent<eng::Button>(); }

  int _index = 0;
  bool _isClick = false;
  bool _isNow = false;
  bool _isRepair = false;
  bool _isSignIn = false;
  int _num = 0;
};

}  // namespace game
