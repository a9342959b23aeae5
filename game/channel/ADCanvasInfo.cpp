#include "game/channel/ADCanvasInfo.h"

#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"
#include "game/channel/ClientIdeMessage.h"

namespace game {

ADCanvasInfo::ADCanvasInfo() : NativeAdView("", "nativeAd") {
  // These strings are the names by which incoming messages find their handlers, so they must stay
  // spelled as the sender spells them.
  OnMessage("clickNativeBtn", &ADCanvasInfo::clickNativeBtn);
  OnMessage("onNativeDownload", &ADCanvasInfo::onNativeDownload);
  OnMessage("onNativeClose", &ADCanvasInfo::onNativeClose);
  OnMessage("clickNativeCloseBg", &ADCanvasInfo::clickNativeCloseBg);
  OnMessage("clickNativeTextGroup", &ADCanvasInfo::clickNativeTextGroup);
}

void ADCanvasInfo::Start() {
  ReportState<ADCanvasInfo>();
  FitCanvas();
  // The ad of a request answered before this scene was up.
  if (ClientIdeMessage* receiver = ClientIdeMessage::Instance()) {
    if (const std::optional<PelloNaviteAdData> held = receiver->TakeHeldAd()) showNativeAD(*held);
  }
}

void ADCanvasInfo::FitCanvas() {
  eng::Canvas* canvas = gameObject().GetComponentInParent<eng::Canvas>(true);
  if (!canvas) return;
  const eng::Application& app = world().app();
  if (app.screenWidth > app.screenHeight) {
    canvas->referenceResolution = {1024, 576};
    canvas->matchWidthOrHeight = 1;
  } else {
    canvas->referenceResolution = {576, 1024};
    canvas->matchWidthOrHeight = 0;
  }
}

NativeAdSlots ADCanvasInfo::Slots() const {
  return {AdImageGroup, AdImage, AdSmallGroup, AdSmallImage, AdThreeGroup, &AdThreeImages, AdVideoGroup, Advideo};
}

void ADCanvasInfo::infoNative() {
  ClearSlots(Slots());
  AdTextGroupBtn = false;
  AdCloseIconBtn = false;
  SetText(AdBtnText, "");
  SetText(AdSourceText, "");
  SetText(AdTitle, "");
}

void ADCanvasInfo::showNativeAD(const PelloNaviteAdData& data) {
  // 1-2. A new ad replaces whatever was there, even one that turns out invalid.
  infoNative();
  if (data.code != 200) return;
  if (data.adList.empty()) {
    eng::Log::Error("Native ad with code 200 but no entry in adList; nothing is shown");
    return;
  }
  // 3. Texts of the first entry.
  const PelloNaviteAdItem& item = data.adList[0];
  SetText(AdSourceText, item.source);
  SetText(AdBtnText, item.clickBtnTxt);
  SetText(AdTitle, item.title);
  // 4. Close button and tap switches.
  ConfigureCloseButton(AdCloseBtn, data.config);
  ApplyTapSwitches(data.config);
  // 5. Layout; some layouts are not shown without their picture.
  if (!LayOut(Slots(), item)) return;
  // 6. Shown and reported.
  SetActive(NativeAd, true);
  // Reached only when the layout succeeded, so an ad that was never shown does not get its id
  // stored here.
  adId = item.adId;
  Report("reportAdShow");
}

}  // namespace game
