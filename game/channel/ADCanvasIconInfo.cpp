#include "game/channel/ADCanvasIconInfo.h"

#include <nlohmann/json.hpp>

#include "engine/services/Log.h"
#include "game/channel/ClientIdeMessage.h"

namespace game {

ADCanvasIconInfo::ADCanvasIconInfo() : NativeAdView("icon_", "iconNativeAd") {
  OnMessage("clickNativeBtn", &ADCanvasIconInfo::clickNativeBtn);
  OnMessage("onNativeDownload", &ADCanvasIconInfo::onNativeDownload);
  OnMessage("onNativeClose", &ADCanvasIconInfo::onNativeClose);
  OnMessage("clickNativeCloseBg", &ADCanvasIconInfo::clickNativeCloseBg);
  OnMessage("clickNativeTextGroup", &ADCanvasIconInfo::clickNativeTextGroup);
}

void ADCanvasIconInfo::Start() {
  ReportState<ADCanvasIconInfo>();
  if (ClientIdeMessage* receiver = ClientIdeMessage::Instance()) {
    if (const std::optional<PelloNaviteAdData> held = receiver->TakeHeldIconAd()) showNativeAD(*held);
  }
}

NativeAdSlots ADCanvasIconInfo::Slots() const {
  // The values are matched to the slot fields by position, so their order matters. The three
  // images go in by address, which ties the result to the lifetime of this view.
  return {Icon_AdImageGroup, Icon_AdImage,      Icon_AdSmallGroup,  Icon_AdSmallImage,
          Icon_AdThreeGroup, &Icon_AdThreeImages, Icon_AdVideoGroup, Icon_Advideo};
}

void ADCanvasIconInfo::infoNative() {
  ClearSlots(Slots());
  SetActive(Icon_miniAD, false);
  SetActive(Icon_NativeAd, false);
  // The tap switches go back to off here, so an ad that is rejected later does not inherit those
  // of the ad before it.
  AdTextGroupBtn = false;
  AdCloseIconBtn = false;
  SetText(Icon_AdSourceText, "");
  SetText(Icon_AdTitle, "");
  ClearSprite(Icon_miniAdImage);
}

void ADCanvasIconInfo::showNativeAD(const PelloNaviteAdData& data) {
  // 1. Reset, then the texts of the first entry.
  infoNative();
  // Leaving here keeps both shapes hidden, because the reset has already run.
  if (data.code != 200) return;
  if (data.adList.empty()) {
    eng::Log::Error("Icon native ad with code 200 but no entry in adList; nothing is shown");
    return;
  }
  const PelloNaviteAdItem& item = data.adList[0];
  SetText(Icon_AdSourceText, item.source);
  SetText(Icon_AdTitle, item.title);
  // 2. Placement at the screen edge.
  Place(Icon_NativeAd, data.icon);
  Place(Icon_miniAD, data.icon);
  // 3. Tap switches.
  ApplyTapSwitches(data.config);
  if (data.icon.type == 2) {
    // 4. The mini icon: the item's icon picture, else its first picture.
    ConfigureCloseButton(Icon_miniAdCloseBtn, data.config);
    // With neither an icon nor a picture the url is the empty icon string. Each branch names a
    // string inside the item, so the reference stays valid as long as the ad data does.
    const std::string& url = !item.icon.empty() ? item.icon : (item.imgUrlList.empty() ? item.icon : item.imgUrlList[0]);
    DownloadImage(url, Icon_miniAdImage);
    SetActive(Icon_miniAD, true);
  } else {
    // 5. The compact panel, laid out like the full one.
    ConfigureCloseButton(Icon_AdCloseBtn, data.config);
    // A layout that cannot be shown ends the call before the group is switched on and before
    // anything is reported.
    if (!LayOut(Slots(), item)) return;
    SetActive(Icon_NativeAd, true);
  }
  // 6. Shown and reported.
  SetActive(Icon_NativeGroup, true);
  adId = item.adId;
  Report("reportAdShow");
}

void ADCanvasIconInfo::Place(const eng::Ref<eng::GameObject>& object, const PelloIconAd& icon) const {
  if (eng::GameObject* o = object.get()) {
    if (auto* rect = o->GetComponent<eng::RectTransform>()) positionAssay(*rect, icon);
  }
}

// The offsets are measured to the near edge of the rect, so half its size is added to reach its
// centre. With a width of 100 and a horizontal number of 10, "left" gives x = 50 + 10 = 60 and
// "right" gives -60 from the opposite edge.
void ADCanvasIconInfo::positionAssay(eng::RectTransform& rect, const PelloIconAd& icon) const {
  const float hw = rect.sizeDelta.x / 2;
  const float hh = rect.sizeDelta.y / 2;
  const auto H = static_cast<float>(icon.horizontal_num);
  const auto V = static_cast<float>(icon.vertical_num);
  eng::Vec2 anchor{0.5f, 0.5f};
  // An edge name that matches none of the cases below keeps the centre anchor on that axis, with
  // the plain number as the offset from it.
  eng::Vec2 position{H, V};
  // 1. Horizontal edge.
  if (icon.horizontal == "left") {
    anchor.x = 0;
    position.x = hw + H;
  } else if (icon.horizontal == "right") {
    anchor.x = 1;
    position.x = -(hw + H);
  }
  // 2. Vertical edge.
  if (icon.vertical == "top") {
    anchor.y = 1;
    position.y = -(hh + V);
  } else if (icon.vertical == "bottom") {
    anchor.y = 0;
    position.y = hh + V;
  }
  // 3. One anchor point, so the rect keeps its size.
  rect.SetAnchors(anchor);
  // 4. Kept on the screen.
  auto clamp = [](float value, float screen, float half) {
    // The distance from the anchor is limited to the screen size less half the rect, in both
    // directions. On a screen 576 wide with a half width of 50 the limit is 526: 600 becomes 526,
    // -600 becomes -526, and 60 stays.
    if (value > 0 && value > screen - half) return screen - half;
    if (value <= 0 && screen - half < -value) return -(screen - half);
    return value;
  };
  const eng::Application& app = world().app();
  position.x = clamp(position.x, static_cast<float>(app.screenWidth), hw);
  position.y = clamp(position.y, static_cast<float>(app.screenHeight), hh);
  // 5. Position from the anchor.
  rect.anchoredPosition = position;
}

nlohmann::ordered_json ADCanvasIconInfo::State() const {
  nlohmann::ordered_json state = NativeAdView::State();
  const eng::GameObject* mini = Icon_miniAD.get();
  // A missing mini icon object is reported as false.
  state["miniIcon"] = mini && mini->activeSelf();
  return state;
}

}  // namespace game
