#pragma once
// A sign-in panel built in code: a canvas with SignViewInfo, its body, backdrop and two item
// groups, and an item template with every part. The clock is fixed per test; the stored cycle
// is whatever the test puts under "SignInArr" before the panel starts.

#include <string>
#include <vector>

#include "engine/services/LocalClock.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/GameFixture.h"
#include "game/signin/SignInCycle.h"
#include "game/signin/SignViewInfo.h"

namespace game::test {

class SignInFixture : public GameFixture {
 protected:
  SignInFixture() { RegisterItemTemplate(); }
  ~SignInFixture() override { eng::LocalClock::ClearFixed(); }

  void SetNow(const char* moment) { eng::LocalClock::SetFixed(*eng::LocalDateTime::Parse(moment)); }

  // Stores a cycle of seven consecutive days from `first`, signed where `signs` has an 'S'.
  static void StoreCycle(const char* first, const std::string& signs) {
    std::vector<SignInDate> cycle = signin_cycle::NewCycle(*eng::CivilDate::Parse(first));
    for (size_t k = 0; k < cycle.size(); ++k) cycle[k].sign = signs[k] == 'S';
    eng::Preferences::Shared().SetString(SignViewInfo::kStoreKey, signin_cycle::ToStoredText(cycle));
  }
  static std::string StoredText() { return eng::Preferences::Shared().GetString(SignViewInfo::kStoreKey); }

  // Builds the panel and runs its first frame (the panel starts then).
  SignViewInfo& OpenPanel() {
    eng::GameObject& canvas = world_.CreateObject("SignCanvas");
    canvas.AddComponent<eng::Canvas>();
    eng::GameObject& mask = world_.CreateObject("MaskBg", &canvas.transform());
    eng::GameObject& body = world_.CreateObject("GroupView", &canvas.transform());
    body.AddComponent<eng::CanvasGroup>();
    body.AddComponent<eng::RectTransform>();
    SignViewInfo& panel = canvas.AddComponent<SignViewInfo>();
    panel.GroupView = body;
    panel.MaskBg = mask.AddComponent<eng::Image>();
    panel.TopSixGroup = world_.CreateObject("TopSixGroup", &body.transform());
    panel.FinalGroup = world_.CreateObject("FinalGroup", &body.transform());
    panel.TopSixItem = {"Day"};
    panel.FinalItem = {"Day"};
    panel.m_Action.AddPersistentListener([this](int day, bool isNow) { events_.push_back({day, isNow}); });
    world_.Step(1.0 / 60.0);
    return panel;
  }

  // One letter per day: S signed, T today's sign-in open, M make-up open, - waiting.
  static std::string States(const SignViewInfo& panel) {
    std::string out;
    for (int n = 1; n <= 7; ++n) {
      const SignInItem* item = panel.ItemOfDay(n);
      const bool responds = item->button()->interactable;
      if (item->isSignIn()) out += responds ? '!' : 'S';
      else if (!item->isClick()) out += responds ? '!' : '-';
      else out += !responds ? '!' : item->isNow() ? 'T' : 'M';
    }
    return out;
  }

  struct Event {
    int day;
    bool isNow;
    friend bool operator==(const Event&, const Event&) = default;
  };

  std::vector<Event> events_;

 private:
  void RegisterItemTemplate() {
    world_.templates().Add("Day", [](eng::GameObject& root) {
      root.AddComponent<eng::RectTransform>();
      root.AddComponent<eng::Button>();
      SignInItem& item = root.AddComponent<SignInItem>();
      eng::Scene& scene = root.scene();
      auto part = [&](const char* name) -> eng::GameObject& { return scene.CreateObject(name, &root.transform()); };
      eng::GameObject& bg = part("ItemBg");
      bg.AddComponent<eng::Image>().color = eng::Color(0.2f, 0.3f, 0.5f, 1);
      item.ItemBg = bg;
      item.ItemNowBg = part("ItemNowBg");
      item.ItemNowBg->AddComponent<eng::Image>();
      item.ItemIcon = part("ItemIcon");
      item.ItemTigGroup = part("ItemTigGroup");
      item.ItemTigText = scene.CreateObject("ItemTigText", &item.ItemTigGroup->transform()).AddComponent<eng::Text>();
      item.ItemTextGroup = part("ItemTextGroup");
      item.ItemText = scene.CreateObject("ItemText", &item.ItemTextGroup->transform()).AddComponent<eng::Text>();
      item.ItemComGroup = part("ItemComGroup");
      item.ItemComIcon = scene.CreateObject("ItemComIcon", &item.ItemComGroup->transform());
      item.ItemNumText = part("ItemNumText").AddComponent<eng::Text>();
    });
  }
};

}  // namespace game::test
