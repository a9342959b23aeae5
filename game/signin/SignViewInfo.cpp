#include "game/signin/SignViewInfo.h"

#include "engine/core/StateReport.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/services/Json.h"
#include "engine/services/LocalClock.h"
#include "engine/services/Log.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/signin/SignInCycle.h"

namespace game {
namespace {

constexpr const char* kReportKey = "signIn";
constexpr eng::Vec2 kLandscapeReference{1024, 576};
constexpr eng::Vec2 kPortraitReference{576, 1024};

// The order of the tests matters: a signed item is not clickable either, so testing isClick first
// would report it as "waiting".
const char* DayState(const SignInItem& item) {
  if (item.isSignIn()) return "signed";
  if (!item.isClick()) return "waiting";
  return item.isNow() ? "today" : "makeUp";
}

}  // namespace

SignViewInfo::SignViewInfo() {
  // Show and Hide are also inherited in a form that takes a Jtran; the casts pick the forms
  // without arguments.
  OnMessage("Show", static_cast<void (SignViewInfo::*)()>(&SignViewInfo::Show));
  OnMessage("Hide", static_cast<void (SignViewInfo::*)()>(&SignViewInfo::Hide));
}

void SignViewInfo::Start() {
  AdaptToScreen();
  localSignInit();
  Init();
  const eng::Ref<SignViewInfo> self(this);
  eng::StateReport::Add(kReportKey, [self] {
    eng::OrderedJson out = eng::OrderedJson::object();
    const SignViewInfo* panel = self.get();
    if (!panel) return out;
    out["SignNum"] = panel->SignNum;
    out["open"] = panel->GroupView && panel->GroupView->activeSelf();
    eng::OrderedJson days = eng::OrderedJson::array();
    for (size_t k = 0; k < panel->SignDateList.size(); ++k) {
      eng::OrderedJson day{{"dateVal", panel->SignDateList[k].dateVal}, {"sign", panel->SignDateList[k].sign}};
      // A slot whose item could not be built is still reported, but without "state".
      if (const SignInItem* item = panel->ItemOfDay(static_cast<int>(k) + 1)) day["state"] = DayState(*item);
      days.push_back(std::move(day));
    }
    out["days"] = std::move(days);
    return out;
  });
}

void SignViewInfo::OnDestroy() { eng::StateReport::Remove(kReportKey); }

// ---- opening ----

void SignViewInfo::AdaptToScreen() {
  eng::Canvas* canvas = gameObject().GetComponentInParent<eng::Canvas>(true);
  if (!canvas) return;
  // The comparison is strict, so a square screen takes the portrait settings.
  const bool landscape = world().app().screenWidth > world().app().screenHeight;
  canvas->uiScaleMode = eng::Canvas::ScaleMode::ScaleWithScreenSize;
  canvas->matchWidthOrHeight = landscape ? 1.0f : 0.0f;
  canvas->referenceResolution = landscape ? kLandscapeReference : kPortraitReference;
}

// ---- the stored cycle ----

std::vector<SignInDate> SignViewInfo::localSignInData() {
  const std::string text = eng::Preferences::Shared().GetString(kStoreKey);
  signin_cycle::Parsed parsed = signin_cycle::FromStoredText(text);
  if (!parsed.problem.empty()) {
    eng::Log::Warning(std::string(kStoreKey) + ": " + parsed.problem + "; starting a new sign-in cycle from today");
  }
  return std::move(parsed.days);
}

void SignViewInfo::SetLocalSignInData(const std::vector<SignInDate>& cycle) {
  const std::string text = signin_cycle::ToStoredText(cycle);
  eng::Log::Info("保存成功？" + text);
  eng::Preferences::Shared().SetString(kStoreKey, text);
}

bool SignViewInfo::IsToday(std::string_view inputDate) {
  const eng::CivilDate today = eng::LocalClock::Now().date;
  eng::Log::Info(today.ToString());
  const std::optional<eng::CivilDate> date = eng::CivilDate::Parse(inputDate);
  return date && *date == today;
}

// Leaves SignDateList filled and SignNum set by one of two ways: a stored cycle that passes the
// checks is kept, anything else is replaced by a new cycle stored at once.
void SignViewInfo::localSignInit() {
  // Step 1.
  SignDateList = localSignInData();
  const eng::LocalDateTime now = eng::LocalClock::Now();
  // A stored cycle the checks reject is treated as none (the player may have edited the file).
  if (!SignDateList.empty()) {
    const std::string problem = signin_cycle::ProblemWith(SignDateList, now.date);
    if (!problem.empty()) {
      eng::Log::Warning(std::string(kStoreKey) + ": " + problem + "; starting a new sign-in cycle from today");
      SignDateList.clear();
    }
  }
  // Step 2: a stored cycle.
  if (!SignDateList.empty()) {
    int signedDays = 0;
    for (const SignInDate& day : SignDateList) signedDays += day.sign ? 1 : 0;
    // A fully signed cycle is kept while its seventh date is still today. Replacing it earlier
    // would open a fresh, unsigned slot for a date already signed.
    if (signedDays == signin_cycle::kDays && !IsToday(SignDateList[signin_cycle::kDays - 1].dateVal)) {
      // The nested call reads the store again, so the finished cycle has to be overwritten first;
      // otherwise it would be found again and the recursion would not end.
      SetLocalSignInData({});
      localSignInit();
      return;
    }
    // The dereference needs a readable first date, so this must stay behind the ProblemWith check.
    // The result is not capped here: with 2, slots 0 to 2 have come; from 6 on, all seven have.
    SignNum = signin_cycle::WholeDaysSince(*eng::CivilDate::Parse(SignDateList[0].dateVal), now);
    return;
  }
  // Step 3: a new cycle from today.
  SignDateList = signin_cycle::NewCycle(now.date);
  SetLocalSignInData(SignDateList);
  SignNum = 0;
}

// ---- the items ----

void SignViewInfo::Init() {
  if (eng::GameObject* body = GroupView.get()) {
    // Qualified because the Init without parameters declared in this class hides the base one. A
    // missing body is only logged; the items are built all the same.
    UIManagerPello::Init(*body, MaskBg.get());
  } else {
    eng::Log::Warning("SignViewInfo: GroupView is not set; the panel cannot open");
  }
  items_.clear();
  for (int k = 0; k < signin_cycle::kDays; ++k) BuildItem(k);
}

// Builds slot k (0 to 6), which is day k + 1: slots 0 to 5 use the TopSix template and parent,
// slot 6 the Final ones.
void SignViewInfo::BuildItem(int k) {
  const bool last = k == signin_cycle::kDays - 1;
  eng::GameObject* group = (last ? FinalGroup : TopSixGroup).get();
  SignInItem* item = world().Instantiate<SignInItem>((last ? FinalItem : TopSixItem).name);
  // Stored even when null, so that later days keep their place: if day 3 fails, day 4 is still
  // items_[3].
  items_.emplace_back(item);
  if (!item) {
    eng::Log::Warning("SignViewInfo: the item template of day " + std::to_string(k + 1) + " is missing or has no SignInItem");
    return;
  }
  const int n = k + 1;
  // Named by its day, so that a script reaches each by its path (".../TopSixGroup/Day3").
  item->gameObject().name = "Day" + std::to_string(n);
  item->SetIndex(n);
  eng::Transform& t = item->transform();
  if (group) t.SetParent(&group->transform(), true);
  // Position and scale are written after parenting, so they replace whatever it left on the
  // transform.
  t.SetPosition(eng::Vec3(0.0f));
  t.SetLocalScale(eng::Vec3(1.0f));
  ApplyLook(*item, k);
  item->SetIsSignIn(SignDateList[k].sign);
  // Every item starts unclickable; only a slot that has come and is unsigned gets past the two
  // returns below to become clickable and receive a listener. With SignNum 2, slot 3 stops at the
  // first return.
  item->SetIsClick(false);
  item->_isRepair = false;
  if (SignNum < k) return;  // the day has not come
  item->SetIsNow(IsToday(SignDateList[k].dateVal));
  if (SignDateList[k].sign) return;
  item->SetIsClick(true);
  if (eng::Button* button = item->button()) {
    const eng::Ref<SignViewInfo> self(this);
    button->onClick.AddListener([self, n] {
      if (SignViewInfo* panel = self.get()) panel->SignIn(n);
    });
  }
}

void SignViewInfo::ApplyLook(SignInItem& item, int k) const {
  // customList may be shorter than the cycle; the days beyond its end keep the template's look.
  if (static_cast<size_t>(k) >= customList.size()) return;
  const SignInData& look = customList[k];
  item.SetBg(look.Bg ? look.Bg : item.Bg());
  // Fully transparent black counts as "no colour chosen", so it cannot be used as a real look.
  item.SetBgColor(look.BgColor == eng::Color(0, 0, 0, 0) ? item.BgColor() : look.BgColor);
}

void SignViewInfo::SignIn(int n) {
  SignInItem* item = ItemOfDay(n);
  // A second tap in the same frame, before the button stopped responding, signs nothing twice.
  if (!item || item->isSignIn()) return;
  eng::Log::Info("点击了？？？？？");
  item->SetIsSignIn(true);
  SignDateList[n - 1].sign = true;
  eng::Log::Info(SignDateList[n - 1].dateVal);
  item->SetIsClick(false);
  // Item and list are already marked when the listeners run, so they see the day as signed; the
  // cycle is stored only after they return.
  m_Action.Invoke(n, item->isNow());
  SetLocalSignInData(SignDateList);
}

// Also null for a number out of range and for a day whose template failed, so callers must test
// the result.
SignInItem* SignViewInfo::ItemOfDay(int n) const {
  if (n < 1 || n > static_cast<int>(items_.size())) return nullptr;
  return items_[n - 1].get();
}

}  // namespace game
