#pragma once
// What the channel receiver needs of the native-ad views: the full panel and the icon view
// implement these, and the receiver finds them in the loaded scenes at each SDK message.

#include "game/channel/PelloNaviteAdData.h"

namespace game {

// The full native-ad panel.
class INativeAdView {
 public:
  virtual ~INativeAdView() = default;
  virtual void showNativeAD(const PelloNaviteAdData& data) = 0;
  // The SDK closes the ad: hide and reset without a report.
  virtual void onCallNativeClose() = 0;
};

// The icon native-ad view.
class IIconNativeAdView {
 public:
  virtual ~IIconNativeAdView() = default;
  virtual void showNativeAD(const PelloNaviteAdData& data) = 0;
  virtual void onCallNativeClose() = 0;
  // Shows or hides the whole icon group.
  virtual void setIconShow(bool show) = 0;
};

}  // namespace game
