#pragma once
// The seven-day sign-in panel. A cycle covers seven consecutive calendar days from the day it was
// created; the player signs today's slot and makes up earlier missed days ("补签"). When all
// seven are signed and the seventh date has passed, the next opening starts a new cycle. Every
// sign-in raises m_Action with the day number and whether it was today's; the listeners bound
// in the scene grant the reward. The cycle is stored under "SignInArr" in the preferences store.
//
// The items are built once, when the component starts; Show and Hide only animate the panel
// (zoom transition, see UIManagerPello).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/signin/SignInData.h"
#include "game/signin/SignInDate.h"
#include "game/signin/SignInItem.h"
#include "game/signin/UIManagerPello.h"

namespace game {

class SignViewInfo : public UIManagerPello {
 public:
  // The sign-in event: the day number (1..7) and isNow (true: today's sign-in, false: a make-up).
  using SignAction = eng::UIEventOf<int, bool>;

  static constexpr const char* kStoreKey = "SignInArr";

  // ---- set in the scene ----
  eng::Ref<eng::GameObject> GroupView;   // the panel body the transitions animate
  eng::Ref<eng::Image> MaskBg;           // the dimming backdrop
  eng::Ref<eng::GameObject> ViewBg;
  eng::Ref<eng::Text> Title;
  eng::Ref<eng::GameObject> CloseBtn;
  eng::Ref<eng::GameObject> SignInMain;
  eng::Ref<eng::GameObject> TopSixGroup;  // parent of the items of days 1 to 6
  eng::Ref<eng::GameObject> FinalGroup;   // parent of the item of day 7
  eng::TemplateRef TopSixItem;            // SignInItem templates
  eng::TemplateRef FinalItem;
  std::string SetSignTitle = "签到领好礼";
  std::string SetSignTitleEN = "Sign in and receive gifts";
  std::vector<SignInData> customList;     // per-day looks, index = day - 1
  SignAction m_Action;

  // ---- state ----
  std::vector<SignInDate> SignDateList;   // the current cycle
  int SignNum = 0;                        // 0-based index of today's slot: whole days since day 1

  SignViewInfo();

  void Start() override;
  void OnDestroy() override;

  // Scene buttons: open and close the panel with the zoom transition.
  using UIManagerPello::Show;
  using UIManagerPello::Hide;
  void Show() { Show(Jtran::Zoom); }
  void Hide() { Hide(Jtran::Zoom); }

  // The stored cycle (empty when none, or when the stored text is unusable: a warning says why).
  static std::vector<SignInDate> localSignInData();
  // Stores a cycle.
  static void SetLocalSignInData(const std::vector<SignInDate>& cycle);
  // Whether `inputDate` ("yyyy-MM-dd") is the device's local date today; false when unreadable.
  static bool IsToday(std::string_view inputDate);

  // Loads the stored cycle, or starts a new one, and finds today's slot.
  void localSignInit();
  // Builds the seven items from the templates.
  void Init();

  // The item of day n (1..7), or null before Init.
  SignInItem* ItemOfDay(int n) const;

 private:
  void AdaptToScreen();
  void BuildItem(int k);
  void ApplyLook(SignInItem& item, int k) const;
  void SignIn(int n);

  std::vector<eng::Ref<SignInItem>> items_;
};

}  // namespace game
