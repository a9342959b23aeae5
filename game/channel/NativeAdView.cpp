#include "game/channel/NativeAdView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/net/TextureRequest.h"
#include "engine/services/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/channel/ClientIdeSystem.h"

namespace game {
namespace {

// A close button the player can still find and press: sizes outside this range, or offsets
// farther than this from the anchor, come from a broken configuration.
constexpr int kMaxCloseButtonSize = 400;    // canvas units
constexpr int kMaxCloseButtonOffset = 1024; // canvas units
constexpr int kFallbackCloseButtonSize = 60;

const char* LayoutName(NativeAdLayout layout) {
  switch (layout) {
    case NativeAdLayout::TextsOnly: return "texts";
    case NativeAdLayout::BigImage: return "bigImage";
    case NativeAdLayout::Video: return "video";
    case NativeAdLayout::SmallImage: return "smallImage";
    case NativeAdLayout::ThreeImages: return "threeImages";
  }
  return "texts";
}

}  // namespace

NativeAdView::NativeAdView(std::string reportPrefix, std::string stateKey)
    : reportPrefix_(std::move(reportPrefix)), stateKey_(std::move(stateKey)) {}

eng::Color NativeAdView::CloseButtonColor(bool isTest) {
  return eng::Color(0, 1, 34 / 255.0f, isTest ? 120 / 255.0f : 0);
}

// ---- buttons ----

void NativeAdView::clickNativeBtn() {
  eng::Log::Info("点击广告");
  if (!adId.empty()) Report("reportAdClick");
}

void NativeAdView::onNativeDownload() {
  eng::Log::Info("点击下载按钮");
  if (!adId.empty()) Report("startDownload");
}

void NativeAdView::onNativeClose() {
  eng::Log::Info("关闭广告");
  if (eng::GameObject* closed = ClosedObject()) closed->SetActive(false);
  infoNative();
  Report("reportAdclose");
}

void NativeAdView::clickNativeCloseBg() {
  eng::Log::Info("点击关闭");
  if (AdCloseIconBtn) clickNativeBtn();
}

void NativeAdView::clickNativeTextGroup() {
  eng::Log::Info("点击文字");
  if (AdTextGroupBtn) clickNativeBtn();
}

void NativeAdView::onCallNativeClose() {
  if (eng::GameObject* closed = ClosedObject()) closed->SetActive(false);
  infoNative();
}

void NativeAdView::Report(std::string_view event) const {
  ClientIdeSystem::IS_HOST_CLIENT(reportPrefix_ + std::string(event), adId, nullptr);
}

// ---- layout ----

void NativeAdView::ClearSlots(const NativeAdSlots& slots) {
  // An image still on its way belongs to the ad being replaced: it must not land on the next one.
  for (eng::RoutineId id : downloads_) StopCoroutine(id);
  downloads_.clear();
  for (const auto* group : {&slots.imageGroup, &slots.smallGroup, &slots.threeGroup, &slots.videoGroup}) {
    SetActive(*group, false);
  }
  ClearSprite(slots.image);
  ClearSprite(slots.smallImage);
  ClearSprite(slots.video);
  if (eng::GameObject* three = slots.threeGroup.get()) ClearSprite(three->GetComponent<eng::Image>());
  if (slots.threeImages) {
    for (const eng::Ref<eng::Image>& image : *slots.threeImages) ClearSprite(image);
  }
  shownLayout_ = NativeAdLayout::TextsOnly;
}

bool NativeAdView::LayOut(const NativeAdSlots& slots, const PelloNaviteAdItem& item) {
  const NativeAdLayout layout = LayoutFor(item.creativeType);
  if (!IsKnownCreativeType(item.creativeType)) {
    eng::Log::Warning("Native ad " + item.adId + ": creativeType " + std::to_string(item.creativeType) +
                      " is unknown; it is shown as texts only");
  }
  if (!CanShow(layout, item)) return false;
  shownLayout_ = layout;
  const std::string first = item.imgUrlList.empty() ? "" : item.imgUrlList[0];
  switch (layout) {
    case NativeAdLayout::BigImage:
      SetActive(slots.imageGroup, true);
      DownloadImage(first, slots.image);
      break;
    case NativeAdLayout::Video:
      SetActive(slots.videoGroup, true);
      DownloadImage(first, slots.video);
      break;
    case NativeAdLayout::SmallImage:
      SetActive(slots.smallGroup, true);
      DownloadImage(first, slots.smallImage);
      break;
    case NativeAdLayout::ThreeImages: {
      SetActive(slots.threeGroup, true);
      if (eng::GameObject* three = slots.threeGroup.get()) DownloadImage(first, three->GetComponent<eng::Image>());
      const size_t images = slots.threeImages ? slots.threeImages->size() : 0;
      if (item.imgUrlList.size() > images) {
        eng::Log::Error("Native ad " + item.adId + " names " + std::to_string(item.imgUrlList.size()) +
                        " images for a layout of " + std::to_string(images) + "; the extra ones are not shown");
      }
      for (size_t i = 0; i < std::min(images, item.imgUrlList.size()); ++i) {
        DownloadImage(item.imgUrlList[i], (*slots.threeImages)[i]);
      }
      break;
    }
    case NativeAdLayout::TextsOnly:
      break;
  }
  return true;
}

void NativeAdView::ApplyTapSwitches(const PelloADConfig& config) {
  AdTextGroupBtn = config.isTextBtn;
  AdCloseIconBtn = config.closeBgBtn;
}

void NativeAdView::ConfigureCloseButton(const eng::Ref<eng::GameObject>& button, const PelloADConfig& config) {
  eng::GameObject* object = button.get();
  if (!object) return;
  int width = config.closeBtnWidth;
  int height = config.closeBtnHeight;
  if (width < 0 || height < 0 || width > kMaxCloseButtonSize || height > kMaxCloseButtonSize) {
    eng::Log::Error("Native ad: a close button of " + std::to_string(width) + " x " + std::to_string(height) +
                    " is unusable; it is made " + std::to_string(kFallbackCloseButtonSize) + " x " +
                    std::to_string(kFallbackCloseButtonSize));
    width = height = kFallbackCloseButtonSize;
  }
  const int x = std::clamp(config.closePosX, -kMaxCloseButtonOffset, kMaxCloseButtonOffset);
  const int y = std::clamp(config.closePosY, -kMaxCloseButtonOffset, kMaxCloseButtonOffset);
  if (x != config.closePosX || y != config.closePosY) {
    eng::Log::Error("Native ad: the close button's position (" + std::to_string(config.closePosX) + ", " +
                    std::to_string(config.closePosY) + ") is off the screen; it is kept within " +
                    std::to_string(kMaxCloseButtonOffset));
  }
  if (auto* rect = object->GetComponent<eng::RectTransform>()) {
    rect->sizeDelta = {static_cast<float>(width), static_cast<float>(height)};
    rect->anchoredPosition = {static_cast<float>(x), static_cast<float>(-y)};
  }
  if (auto* image = object->GetComponent<eng::Image>()) image->color = CloseButtonColor(config.isTest);
}

// ---- downloads ----

void NativeAdView::DownloadImage(const std::string& url, const eng::Ref<eng::Image>& target) {
  if (url.empty() || !target) return;
  std::erase_if(downloads_, [this](eng::RoutineId id) { return !IsRunning(id); });
  downloads_.push_back(StartCoroutine(LoadImage(url, target)));
}

eng::Routine NativeAdView::LoadImage(std::string url, eng::Ref<eng::Image> target) {
  eng::Log::Info("开始加载图片" + url);
  std::shared_ptr<eng::TextureRequest> request = eng::TextureRequest::Get(world(), url);
  eng::Log::Info("请求中");
  auto done = [request] { return request->isDone(); };
  co_await eng::WaitUntil(done);
  eng::Log::Info(std::string("请求完毕") + (request->isDone() ? "True" : "False"));
  if (!request->error().empty()) {
    eng::Log::Error(request->error() + "-----------------");
  } else if (eng::Image* image = target.get()) {
    image->sprite = eng::Sprite::FromTexture(request->texture(), {0, 0});
    eng::Log::Info("图片加载完成");
  }
  // The request is released with this sequence's frame, whatever happened.
}

// ---- helpers ----

void NativeAdView::SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (eng::GameObject* o = object.get()) o->SetActive(active);
}

void NativeAdView::SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
  if (eng::Text* t = text.get()) t->text = value;
}

void NativeAdView::ClearSprite(const eng::Ref<eng::Image>& image) {
  if (eng::Image* i = image.get()) i->sprite = eng::Sprite();
}

// ---- state ----

void NativeAdView::ReportStateOf(const NativeAdView* (*find)(eng::World& world)) {
  eng::StateReport::Add(stateKey_, [find] {
    eng::World* world = eng::World::Current();
    const NativeAdView* view = world ? find(*world) : nullptr;
    return view ? view->State() : nlohmann::ordered_json(nullptr);
  });
}

nlohmann::ordered_json NativeAdView::State() const {
  nlohmann::ordered_json state;
  const eng::GameObject* closed = ClosedObject();
  state["shown"] = closed && closed->activeSelf();
  state["adId"] = adId;
  state["layout"] = LayoutName(shownLayout_);
  return state;
}

}  // namespace game
