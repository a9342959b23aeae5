#pragma once
// The full native-ad panel: texts, the picture(s) of the ad's layout, a call-to-action button and
// a close button sized and placed as the SDK's configuration says. The receiver hands it the ads
// the SDK sends (callNaviteData) and its closes (hideNavite).

#include <vector>

#include "game/channel/NativeAdView.h"
#include "game/channel/NativeAdViews.h"

namespace game {

class ADCanvasInfo : public NativeAdView, public INativeAdView {
 public:
  eng::Ref<eng::GameObject> NativeAd;        // the whole panel
  eng::Ref<eng::GameObject> AdImageGroup;
  eng::Ref<eng::Image> AdImage;
  eng::Ref<eng::GameObject> AdTextGroup;     // a tap on it can count as a click
  eng::Ref<eng::GameObject> AdSmallGroup;
  eng::Ref<eng::Image> AdSmallImage;
  eng::Ref<eng::GameObject> AdThreeGroup;
  std::vector<eng::Ref<eng::Image>> AdThreeImages;  // three images
  eng::Ref<eng::GameObject> AdVideoGroup;
  eng::Ref<eng::Image> Advideo;              // the video's poster
  eng::Ref<eng::GameObject> AdCloseBtn;      // carries an image; sized and placed from the configuration
  eng::Ref<eng::GameObject> AdCloseIcon;
  eng::Ref<eng::GameObject> AdBtn;           // call to action
  eng::Ref<eng::Text> AdBtnText;
  eng::Ref<eng::Text> AdSourceText;
  eng::Ref<eng::Text> AdTitle;

  ADCanvasInfo();

  // Fits the panel's canvas to the screen's orientation and shows an ad the receiver held for it.
  void Start() override;

  void showNativeAD(const PelloNaviteAdData& data) override;
  void onCallNativeClose() override { NativeAdView::onCallNativeClose(); }
  void infoNative() override;
  // Plays the video player on the object of Advideo; nothing calls it.
  void Func() {}

 protected:
  eng::GameObject* ClosedObject() const override { return NativeAd.get(); }

 private:
  NativeAdSlots Slots() const;
  void FitCanvas();
};

}  // namespace game
