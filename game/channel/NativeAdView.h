#pragma once
// What the full native-ad panel (ADCanvasInfo) and the icon view (ADCanvasIconInfo) share: the
// ad's id and tap switches, the layout by creativeType, the close button from the SDK's
// configuration, the image downloads, the reports and the button handlers. The icon view's
// reports carry the "icon_" prefix.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/channel/NativeAdLayout.h"
#include "game/channel/PelloNaviteAdData.h"

namespace game {

// The layout groups and images of one view, handed to the shared layout step.
struct NativeAdSlots {
  eng::Ref<eng::GameObject> imageGroup;
  eng::Ref<eng::Image> image;
  eng::Ref<eng::GameObject> smallGroup;
  eng::Ref<eng::Image> smallImage;
  eng::Ref<eng::GameObject> threeGroup;  // its own Image takes the first URL
  const std::vector<eng::Ref<eng::Image>>* threeImages = nullptr;
  eng::Ref<eng::GameObject> videoGroup;
  eng::Ref<eng::Image> video;
};

class NativeAdView : public eng::Component {
 public:
  bool AdTextGroupBtn = false;  // a tap on the text block counts as a click (from isTextBtn)
  bool AdCloseIconBtn = false;  // a tap on the close background counts as a click (from closeBgBtn)
  std::string adId;             // id of the ad on show; kept after a close until the next ad
  int num = 0;                  // not used

  // The close button's tint: visible to testers, fully transparent otherwise.
  static eng::Color CloseButtonColor(bool isTest);

  // ---- buttons (bound in the scene) ----
  void clickNativeBtn();
  void onNativeDownload();
  void onNativeClose();
  void clickNativeCloseBg();
  void clickNativeTextGroup();
  // The SDK closes the ad: hidden and reset, nothing reported.
  void onCallNativeClose();

  // Reset: layouts hidden, switches cleared, texts empty, images without sprites.
  virtual void infoNative() = 0;

 protected:
  explicit NativeAdView(std::string reportPrefix, std::string stateKey);

 public:

  // The object a close hides (NativeAd, Icon_NativeGroup).
  virtual eng::GameObject* ClosedObject() const = 0;
  // What the state snapshot says about the view.
  virtual nlohmann::ordered_json State() const;

 protected:
  // Registers the state of the view of type V in the current world under the view's key (null
  // while there is none, so a contributor never outlives what it reads).
  template <class V>
  void ReportState() {
    ReportStateOf([](eng::World& world) -> const NativeAdView* { return world.FindObjectOfType<V>(true); });
  }
  // The same for the view `find` picks; the JSON is built in NativeAdView.cpp alone.
  void ReportStateOf(const NativeAdView* (*find)(eng::World& world));

  // Hides the layout groups and clears their images; stops the downloads of the previous ad.
  void ClearSlots(const NativeAdSlots& slots);
  // Shows the item's layout and starts its downloads; false when the table says "not shown".
  bool LayOut(const NativeAdSlots& slots, const PelloNaviteAdItem& item);
  // Size, position (closePosX, -closePosY from its anchor) and tint of a close button. Sizes and
  // offsets no player could use are reported and replaced by usable ones.
  void ConfigureCloseButton(const eng::Ref<eng::GameObject>& button, const PelloADConfig& config);
  void ApplyTapSwitches(const PelloADConfig& config);
  // Downloads `url` into `target` as a timed sequence (nothing for an empty URL).
  void DownloadImage(const std::string& url, const eng::Ref<eng::Image>& target);
  // Sends the prefixed report with the ad id.
  void Report(std::string_view event) const;

  static void SetActive(const eng::Ref<eng::GameObject>& object, bool active);
  static void SetText(const eng::Ref<eng::Text>& text, const std::string& value);
  static void ClearSprite(const eng::Ref<eng::Image>& image);

  NativeAdLayout shownLayout_ = NativeAdLayout::TextsOnly;

 private:
  eng::Routine LoadImage(std::string url, eng::Ref<eng::Image> target);

  std::string reportPrefix_;
  std::string stateKey_;
  std::vector<eng::RoutineId> downloads_;
};

}  // namespace game
