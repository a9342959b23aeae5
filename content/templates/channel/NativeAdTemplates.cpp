/*
 * Builds two ad canvases as templates: a full panel on a dimmed screen, and a small ad with a
 * compact and a mini form. Each builder puts a view component on the root, creates the widgets
 * beneath it and stores references to them in the view's fields. Ad texts start empty and pictures
 * white, to be filled in later. Taps go back the other way, to handlers of the base view class, so
 * one set of helpers serves both. The ad content starts hidden while the root, which carries the
 * view, stays active.
 */
#include "content/templates/channel/NativeAdTemplates.h"

#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/channel/ADCanvasIconInfo.h"
#include "game/channel/ADCanvasInfo.h"

namespace content::templates {
namespace {

using namespace ui;
using View = game::NativeAdView;

constexpr eng::Color kCard{0.97f, 0.97f, 0.95f, 1};
constexpr eng::Color kCardText{0.12f, 0.14f, 0.2f, 1};
constexpr eng::Color kCardSoftText{0.42f, 0.45f, 0.52f, 1};
constexpr eng::Color kCloseDisc{0.1f, 0.1f, 0.12f, 0.75f};
constexpr int kPanelSortingOrder = 60;  // over every screen's own canvas
// Below the full panel's 60, so the panel covers the icon ad when both are up.
constexpr int kIconSortingOrder = 55;

// A canvas of its own, so the ads lie over the screen they are placed in.
void AdCanvas(eng::GameObject& root, int sortingOrder) {
  root.AddComponent<eng::RectTransform>().SetAnchors({0, 0}, {1, 1});
  root.GetComponent<eng::RectTransform>()->sizeDelta = {0, 0};
  eng::Canvas& canvas = root.AddComponent<eng::Canvas>();
  canvas.referenceResolution = {1280, 720};
  canvas.matchWidthOrHeight = 0.5f;
  canvas.sortingOrder = sortingOrder;
}

// A button with no look of its own that calls one of the view's handlers.
template <class V>
eng::GameObject& Tap(eng::GameObject& parent, std::string name, const Place& place, V& view, void (View::*handler)(),
                     const char* target, eng::Color color = eng::Color(0, 0, 0, 0)) {
  ObjectBuilder area = Panel(parent, std::move(name), place, color);
  // The view is bound as its base class, to which the handlers belong, so ADCanvasInfo and
  // ADCanvasIconInfo can both be passed.
  area.Add<eng::Button>().onClick.AddPersistentListener(Call<View>(view, handler), target);
  return area;
}

// An image slot: white while it waits (an image without a sprite draws its colour), and white
// leaves the picture that arrives untinted.
eng::Image& Picture(eng::GameObject& parent, std::string name, const Place& place) {
  ObjectBuilder picture = Decor(parent, std::move(name), place, eng::Color::White());
  eng::Image& image = *picture.object().GetComponent<eng::Image>();
  // Keeps the proportions of whatever picture arrives: a square one in the 568 by 270 slot is
  // drawn 270 by 270 rather than stretched.
  image.preserveAspect = true;
  return image;
}

// The close button: the configured area (a tap on it may count as a click) around a small "×"
// that closes the ad.
template <class V>
eng::GameObject& CloseButton(eng::GameObject& parent, std::string name, std::string iconName, V& view,
                             eng::Ref<eng::GameObject>& icon) {
  // The inner button is a child of the outer one and half as wide: 30 in the middle of 60 leaves a
  // band of 15 on each side that goes to clickNativeCloseBg.
  eng::GameObject& area = Tap(parent, std::move(name), {{1, 1}, {0, 0}, {60, 60}}, view, &View::clickNativeCloseBg,
                              "clickNativeCloseBg", View::CloseButtonColor(false));
  eng::GameObject& cross = Tap(area, std::move(iconName), {{0.5f, 0.5f}, {0, 0}, {30, 30}}, view, &View::onNativeClose,
                               "onNativeClose", kCloseDisc);
  Label(cross, "Cross", {{0.5f, 0.5f}, {0, 1}, {30, 30}}, "X", 20, palette::kText);
  icon = cross;
  return area;
}

// The three-image layout: the group's own picture behind three images side by side.
std::vector<eng::Ref<eng::Image>> ThreeImages(eng::GameObject& group, eng::Vec2 size) {
  group.AddComponent<eng::Image>().color = eng::Color::White();
  std::vector<eng::Ref<eng::Image>> images;
  // Four gaps of 5 come off the width, one at each edge and two between. For 568 that gives (568 -
  // 20) / 3, about 182.7, with images starting at 5, 192.7 and 380.3 and the last ending at 563.
  const float width = (size.x - 20) / 3;
  for (int i = 0; i < 3; ++i) {
    images.push_back(&Picture(group, "Image" + std::to_string(i + 1), {{0, 0.5f}, {5 + (width + 5) * i, 0}, {width, size.y - 10}}));
  }
  return images;
}

void BuildNativeAdCanvas(eng::GameObject& root) {
  AdCanvas(root, kPanelSortingOrder);
  game::ADCanvasInfo& view = root.AddComponent<game::ADCanvasInfo>();
  // The whole panel: a dimmed screen and the ad's card, a tap anywhere on the card is a click.
  ObjectBuilder dim = FullScreen(root, "NativeAd").With<eng::Image>([](eng::Image& i) { i.color = eng::Color(0, 0, 0, 0.55f); });
  view.NativeAd = dim.object();
  const eng::Vec2 card{600, 420};
  eng::GameObject& ad = Tap(dim, "Card", {{0.5f, 0.5f}, {0, 0}, card}, view, &View::clickNativeBtn, "clickNativeBtn", kCard);
  // Centred in the 600-wide card, a width of 568 leaves 16 at each side, the same inset the small
  // picture, the texts and the mark use. Its lower edge is 286 from the top, and the texts reach
  // 118 up from the bottom of 420, so 16 units stay free between them.
  const Place picture{{0.5f, 1}, {0, -16}, {568, 270}};
  view.AdImageGroup = Area(ad, "AdImageGroup", picture).object();
  view.AdImage = Picture(*view.AdImageGroup, "AdImage", {{0.5f, 0.5f}, {0, 0}, picture.size});
  view.AdVideoGroup = Area(ad, "AdVideoGroup", picture).object();
  view.Advideo = Picture(*view.AdVideoGroup, "Advideo", {{0.5f, 0.5f}, {0, 0}, picture.size});
  Label(*view.AdVideoGroup, "Play", {{0.5f, 0.5f}, {0, 0}, {120, 120}}, "播放", 60, palette::kText.WithAlpha(0.85f));
  view.AdSmallGroup = Area(ad, "AdSmallGroup", {{0, 1}, {16, -16}, {200, 200}}).object();
  view.AdSmallImage = Picture(*view.AdSmallGroup, "AdSmallImage", {{0.5f, 0.5f}, {0, 0}, {200, 200}});
  view.AdThreeGroup = Area(ad, "AdThreeGroup", {{0.5f, 1}, {0, -16}, {568, 200}}).object();
  view.AdThreeImages = ThreeImages(*view.AdThreeGroup, {568, 200});
  // The four layouts share the upper part of the card and would cover one another, so all begin
  // hidden and the one that suits the ad has to be switched on.
  for (auto* group : {&view.AdImageGroup, &view.AdVideoGroup, &view.AdSmallGroup, &view.AdThreeGroup}) {
    (*group)->SetActive(false);
  }
  // Texts and the call to action along the bottom.
  view.AdTextGroup = Tap(ad, "AdTextGroup", {{0, 0}, {16, 58}, {360, 60}}, view, &View::clickNativeTextGroup,
                         "clickNativeTextGroup");
  view.AdTitle = Label(*view.AdTextGroup, "AdTitle", {{0.5f, 0.5f}, {0, 0}, {360, 60}}, "", 26, kCardText,
                       eng::TextAnchor::MiddleLeft, true);
  view.AdSourceText = Label(ad, "AdSourceText", {{0, 0}, {16, 16}, {360, 34}}, "", 18, kCardSoftText, eng::TextAnchor::MiddleLeft);
  // The "ad" mark over the picture's corner, as the stores require.
  ObjectBuilder mark = Decor(ad, "AdMark", {{0, 1}, {16, -16}, {48, 24}}, eng::Color(0, 0, 0, 0.5f));
  Label(mark, "Text", {{0.5f, 0.5f}, {0, 0}, {48, 24}}, "广告", 15, palette::kText);
  eng::Button& cta = CaptionButton(ad, "AdBtn", {{1, 0}, {-16, 20}, {180, 64}}, "", Call<View>(view, &View::onNativeDownload),
                                   "onNativeDownload", {palette::kAccent, 26, ""});
  view.AdBtn = cta.gameObject();
  // The caption is a child that CaptionButton makes, so it has to be looked up; it is empty until
  // the ad's wording is set.
  view.AdBtnText = cta.gameObject().GetComponentInChildren<eng::Text>(true);
  view.AdCloseBtn = CloseButton(ad, "AdCloseBtn", "AdCloseIcon", view, view.AdCloseIcon);
  // Hides the dimmed layer and with it the card, but not the root, so the view component stays
  // active and can show the panel again.
  dim.object().SetActive(false);
}

void BuildIconAdCanvas(eng::GameObject& root) {
  AdCanvas(root, kIconSortingOrder);
  game::ADCanvasIconInfo& view = root.AddComponent<game::ADCanvasIconInfo>();
  eng::GameObject& group = FullScreen(root, "Icon_NativeGroup").object();
  // The group holds both forms of the icon ad, and each is hidden on its own as well, so showing
  // one takes activating the group and that form.
  view.Icon_NativeGroup = group;
  // The compact panel: a picture at the left, the texts at the right.
  const eng::Vec2 size{380, 130};
  eng::GameObject& ad = Tap(group, "Icon_NativeAd", {{0.5f, 0.5f}, {0, 0}, size}, view, &View::clickNativeBtn, "clickNativeBtn", kCard);
  view.Icon_NativeAd = ad;
  const Place picture{{0, 0.5f}, {8, 0}, {150, 114}};
  view.Icon_AdImageGroup = Area(ad, "Icon_AdImageGroup", picture).object();
  view.Icon_AdImage = Picture(*view.Icon_AdImageGroup, "Icon_AdImage", {{0.5f, 0.5f}, {0, 0}, picture.size});
  view.Icon_AdVideoGroup = Area(ad, "Icon_AdVideoGroup", picture).object();
  view.Icon_Advideo = Picture(*view.Icon_AdVideoGroup, "Icon_Advideo", {{0.5f, 0.5f}, {0, 0}, picture.size});
  view.Icon_AdSmallGroup = Area(ad, "Icon_AdSmallGroup", {{0, 0.5f}, {8, 0}, {114, 114}}).object();
  view.Icon_AdSmallImage = Picture(*view.Icon_AdSmallGroup, "Icon_AdSmallImage", {{0.5f, 0.5f}, {0, 0}, {114, 114}});
  view.Icon_AdThreeGroup = Area(ad, "Icon_AdThreeGroup", picture).object();
  view.Icon_AdThreeImages = ThreeImages(*view.Icon_AdThreeGroup, picture.size);
  for (auto* g : {&view.Icon_AdImageGroup, &view.Icon_AdVideoGroup, &view.Icon_AdSmallGroup, &view.Icon_AdThreeGroup}) {
    (*g)->SetActive(false);
  }
  // With an inset of 10 from the right, the 200-wide text starts at 380 - 10 - 200 = 170, clear of
  // the picture's edge at 8 + 150 = 158.
  view.Icon_AdTextGroup = Tap(ad, "Icon_AdTextGroup", {{1, 1}, {-10, -14}, {200, 70}}, view, &View::clickNativeTextGroup,
                              "clickNativeTextGroup");
  view.Icon_AdTitle = Label(*view.Icon_AdTextGroup, "Icon_AdTitle", {{0.5f, 0.5f}, {0, 0}, {200, 70}}, "", 20, kCardText,
                            eng::TextAnchor::MiddleLeft, true);
  view.Icon_AdSourceText = Label(ad, "Icon_AdSourceText", {{1, 0}, {-10, 10}, {200, 26}}, "", 15, kCardSoftText,
                                 eng::TextAnchor::MiddleLeft);
  view.Icon_AdCloseBtn = CloseButton(ad, "Icon_AdCloseBtn", "Icon_AdCloseIcon", view, view.Icon_AdCloseIcon);
  ad.SetActive(false);
  // The mini icon: one square picture.
  eng::GameObject& mini = Tap(group, "Icon_miniAD", {{0.5f, 0.5f}, {0, 0}, {110, 110}}, view, &View::clickNativeBtn,
                              "clickNativeBtn", kCard);
  view.Icon_miniAD = mini;
  // 102 inside 110 leaves a border of 4 in the card's colour.
  view.Icon_miniAdImage = Picture(mini, "Icon_miniAdImage", {{0.5f, 0.5f}, {0, 0}, {102, 102}});
  view.Icon_miniAdCloseBtn = CloseButton(mini, "Icon_miniAdCloseBtn", "Icon_miniAdCloseIcon", view, view.Icon_miniAdCloseIcon);
  mini.SetActive(false);
  group.SetActive(false);
}

}  // namespace

void RegisterNativeAdTemplates(eng::World& world) {
  world.templates().Add(kNativeAdCanvas, BuildNativeAdCanvas);
  world.templates().Add(kIconAdCanvas, BuildIconAdCanvas);
}

}  // namespace content::templates
