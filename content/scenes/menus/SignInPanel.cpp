// The sign-in calendar: six days in a grid on the left, the seventh on the right, over a dimmed
// menu. The panel lays itself out at 1024 x 576 (its own canvas adapts to the screen's shape).
// Paths: SignInCanvas/GroupView/SignInMain/TopSixGroup/Day1 .. Day6, .../FinalGroup/Day7,
// SignInCanvas/GroupView/CloseBtn.

#include "content/catalog/SignInRewards.h"
#include "content/scenes/menus/MainMenuPanels.h"
#include "content/templates/signin/SignInItemTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/signin/SetSignIn.h"
#include "game/signin/SignInReward.h"
#include "game/signin/SignViewInfo.h"

namespace content::scenes {

namespace {

using namespace ui;
using game::SignViewInfo;

constexpr int kAboveTheMenu = 10;  // canvas sorting order

ObjectBuilder OwnCanvas(eng::Scene& scene) {
  return Build(scene, "SignInCanvas")
      .With<eng::RectTransform>([](eng::RectTransform& rect) {
        // Anchors at opposite corners with a zero sizeDelta make the rectangle exactly as large as
        // its parent.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.sizeDelta = {0, 0};
      })
      .With<eng::Canvas>([](eng::Canvas& canvas) {
        canvas.referenceResolution = {1024, 576};
        canvas.matchWidthOrHeight = 1;
        canvas.sortingOrder = kAboveTheMenu;
      });
}

// The caller must choose a place large enough for the cells and the gaps of 14. Three columns of
// 178 need 562 of the 590 available, and two rows of 156 need 326 of 340.
eng::GameObject& Grid(eng::GameObject& parent, const char* name, const Place& place, eng::Vec2 cell, int columns) {
  ObjectBuilder group = Area(parent, name, place);
  group.With<eng::GridLayoutGroup>([&](eng::GridLayoutGroup& grid) {
    grid.cellSize = cell;
    grid.spacing = {14, 14};
    grid.columns = columns;
  });
  return group;
}

// Children are added from back to front: the background first, then the stripe, titles, day groups
// and close button.
void Layout(eng::GameObject& body, SignViewInfo& panel) {
  // Opaque: the menu's bright title would show through a see-through box.
  panel.ViewBg = Panel(body, "ViewBg", {{0.5f, 0.5f}, {0, 0}, {900, 500}}, palette::kMenuBox.WithAlpha(1)).object();
  Decor(body, "Stripe", {{0.5f, 1}, {0, 0}, {900, 8}}, palette::kAccent);
  // The panel's steps leave the title alone; the scene writes it.
  panel.Title = Label(body, "Title", {{0.5f, 1}, {0, -22}, {700, 52}}, panel.SetSignTitle, 38, palette::kGold,
                      eng::TextAnchor::MiddleCenter, true);
  Label(body, "TitleEN", {{0.5f, 1}, {0, -70}, {700, 28}}, panel.SetSignTitleEN, 18, palette::kSoftText);
  // The groups are 590 and 250 wide, held to the left and right edges of 860, which leaves 20
  // between them.
  ObjectBuilder main = Area(body, "SignInMain", {{0.5f, 0}, {0, 24}, {860, 340}});
  panel.SignInMain = main.object();
  panel.TopSixGroup = Grid(main, "TopSixGroup", {{0, 0.5f}, {0, 0}, {590, 340}}, {178, 156}, 3);
  panel.FinalGroup = Grid(main, "FinalGroup", {{1, 0.5f}, {0, 0}, {250, 340}}, {230, 320}, 1);
  const eng::Ref<SignViewInfo> ref(panel);
  // The action holds a Ref and checks it, so a click after the panel is gone does nothing.
  panel.CloseBtn = CaptionButton(body, "CloseBtn", {{1, 1}, {-18, -18}, {56, 56}}, "×",
                                 [ref] { if (SignViewInfo* p = ref.get()) p->Hide(); }, "SignViewInfo.Hide",
                                 {palette::kQuiet, 30, ""})
                       .gameObject();
}

// One pass over the catalogue fills two parallel lists, so entry i of DayCoins and entry i of
// customList describe the same day. Adding to one alone would shift coins against colours.
void Rewards(eng::GameObject& holder, SignViewInfo& panel) {
  game::SignInReward& reward = holder.AddComponent<game::SignInReward>();
  for (const catalog::SignInDayRow& day : catalog::kSignInDays) {
    reward.DayCoins.push_back(day.coins);
    game::SignInData look;
    look.BgColor = day.color;
    panel.customList.push_back(look);
  }
  // The link runs both ways: the panel's action calls the reward, and the reward knows the panel.
  reward.Panel = panel;
  game::SetSignIn& sample = holder.AddComponent<game::SetSignIn>();
  const eng::Ref<game::SignInReward> rewardRef(reward);
  const eng::Ref<game::SetSignIn> sampleRef(sample);
  // Both listeners receive the same day and isNow. Each checks its own Ref, so losing one
  // component does not stop the other.
  panel.m_Action.AddPersistentListener(
      [rewardRef](int day, bool isNow) { if (auto* r = rewardRef.get()) r->Grant(day, isNow); }, "SignInReward.Grant");
  panel.m_Action.AddPersistentListener(
      [sampleRef](int day, bool isNow) { if (auto* s = sampleRef.get()) s->onShow(day, isNow); }, "SetSignIn.onShow");
}

}  // namespace

std::function<void()> BuildSignInPanel(eng::Scene& scene) {
  ObjectBuilder canvas = OwnCanvas(scene);
  // The panel component sits on the canvas, which stays active, and not on the body, which starts
  // inactive. Show can therefore be called while the visible part is off.
  SignViewInfo& panel = canvas.Add<SignViewInfo>();
  panel.TopSixItem = {templates::kSignInDayTemplate};
  panel.FinalItem = {templates::kSignInFinalDayTemplate};

  // The mask is added before the body so that it lies behind it. It starts inactive and fully
  // transparent.
  ObjectBuilder mask = FullScreen(canvas, "MaskBg").With<eng::Image>([](eng::Image& image) {
    image.color = eng::Color(0, 0, 0, 0);
  });
  mask.Active(false);
  panel.MaskBg = mask.object().GetComponent<eng::Image>();
  // At the reference size of 1024 by 576 this leaves 62 at the sides and 38 above and below.
  ObjectBuilder body = Area(canvas, "GroupView", {{0.5f, 0.5f}, {0, 0}, {900, 500}});
  body.Add<eng::CanvasGroup>();
  body.Active(false);
  panel.GroupView = body.object();
  Layout(body, panel);
  Rewards(canvas, panel);

  const eng::Ref<SignViewInfo> ref(panel);
  // The caller may keep this function longer than the scene lives. Once the panel is gone, calling
  // it has no effect.
  return [ref] {
    if (SignViewInfo* p = ref.get()) p->Show();
  };
}

}  // namespace content::scenes
