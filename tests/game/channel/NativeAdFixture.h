#pragma once
// A channel world with both native-ad views built the way a scene builds them: a canvas, the
// panel objects with rectangles, images and texts, all wired to the views' fields.

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/channel/ADCanvasIconInfo.h"
#include "game/channel/ADCanvasInfo.h"
#include "game/channel/ChannelFixture.h"

namespace game::test {

class NativeAdFixture : public ChannelFixture {
 protected:
  // Without `withViews` the world holds only the receiver until BuildViews().
  explicit NativeAdFixture(bool withViews = true) {
    if (!withViews) return;
    BuildViews();
    bridge_->Clear();
    log_.clear();
  }

  // Both views on their canvases, started by one frame.
  void BuildViews() {
    eng::GameObject& canvas = world_.CreateObject("AdCanvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::RectTransform>();
    panel_ = &canvas.AddComponent<ADCanvasInfo>();
    BuildPanel(canvas);
    eng::GameObject& iconCanvas = world_.CreateObject("IconAdCanvas");
    iconCanvas.AddComponent<eng::Canvas>();
    iconCanvas.AddComponent<eng::RectTransform>();
    icon_ = &iconCanvas.AddComponent<ADCanvasIconInfo>();
    BuildIconView(iconCanvas);
    world_.Step(1.0 / 60.0);
  }

  // Makes a child of parent and gives it a rectangle; the returned reference lets ImageIn and
  // TextIn add their component to the same object.
  eng::GameObject& Rect(eng::GameObject& parent, const std::string& name, eng::Vec2 size = {100, 100}) {
    eng::GameObject& object = world_.CreateObject(name, &parent.transform());
    object.AddComponent<eng::RectTransform>().sizeDelta = size;
    return object;
  }
  eng::Image& ImageIn(eng::GameObject& parent, const std::string& name) {
    return Rect(parent, name).AddComponent<eng::Image>();
  }
  eng::Text& TextIn(eng::GameObject& parent, const std::string& name) { return Rect(parent, name).AddComponent<eng::Text>(); }

  void BuildPanel(eng::GameObject& canvas) {
    ADCanvasInfo& v = *panel_;
    eng::GameObject& ad = Rect(canvas, "NativeAd", {800, 500});
    // Only the panel below the canvas starts hidden; the canvas that carries the view stays
    // active, so the view itself is not switched off with it.
    ad.SetActive(false);
    v.NativeAd = ad;
    v.AdImageGroup = Rect(ad, "AdImageGroup");
    v.AdImage = ImageIn(*v.AdImageGroup, "AdImage");
    v.AdTextGroup = Rect(ad, "AdTextGroup");
    v.AdSmallGroup = Rect(ad, "AdSmallGroup");
    v.AdSmallImage = ImageIn(*v.AdSmallGroup, "AdSmallImage");
    eng::GameObject& three = Rect(ad, "AdThreeGroup");
    three.AddComponent<eng::Image>();
    v.AdThreeGroup = three;
    // Pushed in order, so AdThreeImages[i] is the object named "AdThree" plus i, for i from 0 to
    // 2.
    for (int i = 0; i < 3; ++i) v.AdThreeImages.push_back(&ImageIn(three, "AdThree" + std::to_string(i)));
    v.AdVideoGroup = Rect(ad, "AdVideoGroup");
    v.Advideo = ImageIn(*v.AdVideoGroup, "Advideo");
    eng::GameObject& close = Rect(ad, "AdCloseBtn");
    close.AddComponent<eng::Image>();
    v.AdCloseBtn = close;
    v.AdCloseIcon = Rect(close, "AdCloseIcon");
    v.AdBtn = Rect(ad, "AdBtn");
    v.AdBtnText = TextIn(*v.AdBtn, "AdBtnText");
    v.AdSourceText = TextIn(ad, "AdSourceText");
    // The title hangs under the text group and goes wherever that group goes, unlike the source
    // text, which is a direct child of the panel.
    v.AdTitle = TextIn(*v.AdTextGroup, "AdTitle");
  }

  void BuildIconView(eng::GameObject& canvas) {
    ADCanvasIconInfo& v = *icon_;
    eng::GameObject& group = Rect(canvas, "Icon_NativeGroup", {1280, 720});
    // Hiding the outer group covers both the large ad and the mini ad below it, which are left
    // active themselves.
    group.SetActive(false);
    v.Icon_NativeGroup = group;
    eng::GameObject& ad = Rect(group, "Icon_NativeAd", {400, 160});
    v.Icon_NativeAd = ad;
    v.Icon_AdImageGroup = Rect(ad, "Icon_AdImageGroup");
    v.Icon_AdImage = ImageIn(*v.Icon_AdImageGroup, "Icon_AdImage");
    v.Icon_AdTextGroup = Rect(ad, "Icon_AdTextGroup");
    v.Icon_AdSmallGroup = Rect(ad, "Icon_AdSmallGroup");
    v.Icon_AdSmallImage = ImageIn(*v.Icon_AdSmallGroup, "Icon_AdSmallImage");
    eng::GameObject& three = Rect(ad, "Icon_AdThreeGroup");
    three.AddComponent<eng::Image>();
    v.Icon_AdThreeGroup = three;
    for (int i = 0; i < 3; ++i) v.Icon_AdThreeImages.push_back(&ImageIn(three, "Icon_AdThree" + std::to_string(i)));
    v.Icon_AdVideoGroup = Rect(ad, "Icon_AdVideoGroup");
    v.Icon_Advideo = ImageIn(*v.Icon_AdVideoGroup, "Icon_Advideo");
    eng::GameObject& close = Rect(ad, "Icon_AdCloseBtn");
    close.AddComponent<eng::Image>();
    v.Icon_AdCloseBtn = close;
    v.Icon_AdCloseIcon = Rect(close, "Icon_AdCloseIcon");
    v.Icon_AdSourceText = TextIn(ad, "Icon_AdSourceText");
    // Here the title is a direct child of the ad, not of the text group as in the panel.
    v.Icon_AdTitle = TextIn(ad, "Icon_AdTitle");
    eng::GameObject& mini = Rect(group, "Icon_miniAD", {100, 80});
    v.Icon_miniAD = mini;
    v.Icon_miniAdImage = ImageIn(mini, "Icon_miniAdImage");
    eng::GameObject& miniClose = Rect(mini, "Icon_miniAdCloseBtn");
    miniClose.AddComponent<eng::Image>();
    v.Icon_miniAdCloseBtn = miniClose;
    v.Icon_miniAdCloseIcon = Rect(miniClose, "Icon_miniAdCloseIcon");
  }

  // An ad record as the SDK sends it.
  static PelloNaviteAdData Ad(int creativeType, std::vector<std::string> urls, std::string adId = "ad-1") {
    PelloNaviteAdData data;
    data.code = 200;
    PelloNaviteAdItem item;
    item.adId = std::move(adId);
    item.title = "Title";
    item.source = "Source";
    item.clickBtnTxt = "Open";
    item.creativeType = creativeType;
    item.imgUrlList = std::move(urls);
    data.adList.push_back(item);
    // The four values all differ, so a view that swaps width with height or x with y gives a
    // visibly wrong rectangle.
    data.config.closeBtnWidth = 50;
    data.config.closeBtnHeight = 40;
    data.config.closePosX = 12;
    data.config.closePosY = 8;
    return data;
  }

  // Both point at components on objects in world_ and own nothing; they are valid only while those
  // canvases exist.
  ADCanvasInfo* panel_ = nullptr;
  ADCanvasIconInfo* icon_ = nullptr;
};

}  // namespace game::test
