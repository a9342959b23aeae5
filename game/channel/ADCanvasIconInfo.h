#pragma once
// The smaller native ad placed at a screen edge: either a mini icon (icon type 2) or a compact
// native panel, placed by the SDK's icon settings. Its reports carry the "icon_" prefix.

#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/channel/NativeAdView.h"
#include "game/channel/NativeAdViews.h"

namespace game {

class ADCanvasIconInfo : public NativeAdView, public IIconNativeAdView {
 public:
  eng::Ref<eng::GameObject> Icon_NativeGroup;     // everything of this view
  eng::Ref<eng::GameObject> Icon_NativeAd;        // the compact native panel
  eng::Ref<eng::GameObject> Icon_AdImageGroup;
  eng::Ref<eng::Image> Icon_AdImage;
  eng::Ref<eng::GameObject> Icon_AdTextGroup;
  eng::Ref<eng::GameObject> Icon_AdSmallGroup;
  eng::Ref<eng::Image> Icon_AdSmallImage;
  eng::Ref<eng::GameObject> Icon_AdThreeGroup;
  std::vector<eng::Ref<eng::Image>> Icon_AdThreeImages;
  eng::Ref<eng::GameObject> Icon_AdVideoGroup;
  eng::Ref<eng::Image> Icon_Advideo;
  eng::Ref<eng::GameObject> Icon_AdCloseBtn;
  eng::Ref<eng::GameObject> Icon_AdCloseIcon;
  eng::Ref<eng::Text> Icon_AdSourceText;
  eng::Ref<eng::Text> Icon_AdTitle;
  eng::Ref<eng::GameObject> Icon_miniAD;          // the mini icon
  eng::Ref<eng::Image> Icon_miniAdImage;
  eng::Ref<eng::GameObject> Icon_miniAdCloseBtn;
  eng::Ref<eng::GameObject> Icon_miniAdCloseIcon;

  ADCanvasIconInfo();

  // Shows an icon ad the receiver held for it.
  void Start() override;

  void showNativeAD(const PelloNaviteAdData& data) override;
  void onCallNativeClose() override { NativeAdView::onCallNativeClose(); }
  void setIconShow(bool show) override { SetActive(Icon_NativeGroup, show); }
  void infoNative() override;
  void Func() {}

  // Places `rect` at the screen edge the icon settings name, kept on the screen.
  void positionAssay(eng::RectTransform& rect, const PelloIconAd& icon) const;
  nlohmann::ordered_json State() const override;

 protected:
  eng::GameObject* ClosedObject() const override { return Icon_NativeGroup.get(); }

 private:
  NativeAdSlots Slots() const;
  void Place(const eng::Ref<eng::GameObject>& object, const PelloIconAd& icon) const;
};

}  // namespace game
