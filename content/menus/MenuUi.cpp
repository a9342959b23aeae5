/*
 * Provides the building blocks of the menu screens: canvas, backdrop, labels, buttons, fill bar
 * and loading panel. They stack on one another: Area creates a placed rectangle, Panel adds an
 * image to it, and Decor is a panel that ignores clicks. Most return an ObjectBuilder, which can
 * be passed on as the parent of the next part, while the finished controls return the component a
 * caller goes on to use. Sizes are in canvas units of the 1280 x 720 reference set by MenuCanvas.
 */
#include "content/menus/MenuUi.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::menus {

namespace {

eng::RectTransform& Placed(eng::GameObject& object, const Place& place) {
  auto& rect = object.AddComponent<eng::RectTransform>();
  rect.SetAnchors(place.anchor);
  // Pivot and anchor coincide, so an anchor of (0.5, 0) rests the object's bottom edge on the
  // parent's and centres it there.
  rect.pivot = place.anchor;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return rect;
}

// Towers of the skyline: left edge, width and height in canvas units, lit windows or not.
struct Tower {
  float x, width, height;
  bool lit;
};
// Some neighbours overlap by 10 units and others leave a gap. The last tower ends at 1210 + 70 =
// 1280, the full reference width, and the tallest is 340, the height of the Skyline area. The
// array size must follow the number of rows, as missing ones would become empty towers.
constexpr std::array<Tower, 14> kSkyline{{{0, 90, 150, true},    {80, 60, 230, false},  {150, 110, 120, true},
                                          {250, 70, 300, true},  {330, 120, 170, false}, {450, 80, 260, true},
                                          {540, 140, 110, false}, {680, 60, 340, true},  {750, 100, 200, true},
                                          {860, 90, 140, false},  {950, 70, 280, true},  {1030, 120, 180, true},
                                          {1150, 60, 240, false}, {1210, 70, 130, true}}};

void Windows(eng::GameObject& tower, const Tower& t) {
  int n = 0;
  // Works down from the top and stops above the ground. The first tower, 90 by 150, gets rows at
  // 120, 86 and 52 and columns at 12, 36 and 60: nine places, of which the fifth stays dark.
  for (float y = t.height - 30; y > 20; y -= 34) {
    for (float x = 12; x + 12 < t.width; x += 24) {
      // A fixed pattern of dark windows, so the city looks lived in rather than gridded.
      if ((++n * 7) % 5 == 0) continue;
      Decor(tower, "Window", {{0, 0}, {x, y}, {10, 14}}, palette::kWindow.WithAlpha(0.75f));
    }
  }
}

}  // namespace

ObjectBuilder MenuCanvas(eng::Scene& scene) {
  return Build(scene, "Canvas").With<eng::RectTransform>().With<eng::Canvas>([](eng::Canvas& canvas) {
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
  });
}

void Backdrop(eng::GameObject& canvas) {
  ObjectBuilder sky = FullScreen(canvas, "Backdrop").With<eng::Image>([](eng::Image& image) {
    image.color = palette::kNight;
    image.raycastTarget = false;
  });
  // Bands along the bottom, each lower one warmer, so the sky brightens towards the horizon.
  constexpr int kBands = 14;
  for (int i = 0; i < kBands; ++i) {
    // Runs from 1/14 up to exactly 1, the lowest band.
    const float t = static_cast<float>(i + 1) / kBands;
    Build(sky, "Band")
        .With<eng::RectTransform>([t](eng::RectTransform& rect) {
          // Anchored to both bottom corners, so the width follows the parent and sizeDelta.y is
          // the height itself.
          rect.SetAnchors({0, 0}, {1, 0});
          rect.pivot = {0.5f, 0};
          // Heights fall from about 569 to 12; using 1.02 instead of 1 keeps the last band from
          // vanishing. All bands start at the bottom edge, so their thin layers add up there.
          rect.sizeDelta = {0, 600 * (1.02f - t)};
        })
        .With<eng::Image>([t](eng::Image& image) {
          // Squaring t holds the upper bands near the dusk colour: halfway down, only a quarter of
          // the horizon colour is mixed in.
          image.color = eng::Color::Lerp(palette::kDusk, palette::kHorizon, t * t).WithAlpha(0.1f + 0.06f * t);
          image.raycastTarget = false;
        });
  }
  ObjectBuilder city = Area(sky, "Skyline", {{0, 0}, {0, 0}, {1280, 340}});
  for (const Tower& t : kSkyline) {
    ObjectBuilder tower = Decor(city, "Tower", {{0, 0}, {t.x, 0}, {t.width, t.height}}, palette::kSkyline);
    if (t.lit) Windows(tower, t);
  }
}

ObjectBuilder Area(eng::GameObject& parent, std::string name, const Place& place) {
  ObjectBuilder area = Build(parent, std::move(name));
  Placed(area, place);
  return area;
}

// Stays active after creation, so a caller that wants it hidden must deactivate it.
ObjectBuilder FullScreen(eng::GameObject& parent, std::string name) {
  return Build(parent, std::move(name)).With<eng::RectTransform>([](eng::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};
  });
}

ObjectBuilder Panel(eng::GameObject& parent, std::string name, const Place& place, eng::Color color) {
  ObjectBuilder panel = Area(parent, std::move(name), place);
  panel.With<eng::Image>([color](eng::Image& image) { image.color = color; });
  return panel;
}

ObjectBuilder Decor(eng::GameObject& parent, std::string name, const Place& place, eng::Color color) {
  ObjectBuilder decor = Panel(parent, std::move(name), place, color);
  // Panel has just added the Image, so the lookup finds it.
  decor.object().GetComponent<eng::Image>()->raycastTarget = false;
  return decor;
}

eng::Text& Label(eng::GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
                 eng::Color color, eng::TextAnchor alignment, bool bold) {
  // The builder is a temporary, but the text belongs to the scene object, so the reference stays
  // valid after this statement.
  eng::Text& label = Area(parent, std::move(name), place).Add<eng::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  label.fontStyle = bold ? eng::FontStyle::Bold : eng::FontStyle::Normal;
  label.raycastTarget = false;  // clicks belong to the button underneath
  return label;
}

eng::Button& MenuButton(eng::GameObject& parent, std::string name, const Place& place, std::string caption,
                        std::function<void()> onClick, std::string target, const ButtonLook& look) {
  ObjectBuilder object = Panel(parent, std::move(name), place, look.color);
  eng::Button& button = object.Add<eng::Button>();
  button.targetGraphic = object.object().GetComponent<eng::Image>();
  // An empty onClick is allowed: no listener is added, and the caller can attach one through the
  // returned button.
  if (onClick) button.onClick.AddPersistentListener(std::move(onClick), std::move(target));
  const eng::Vec2 size = place.size;
  // A darker lip along the bottom edge gives the flat button some depth.
  Decor(object, "Lip", {{0.5f, 0}, {0, 0}, {size.x, 6}}, eng::Color(0, 0, 0, 0.25f));
  if (look.subtitle.empty()) {
    Label(object, "Text", {{0.5f, 0.5f}, {0, 2}, size}, std::move(caption), look.fontSize, palette::kText,
          eng::TextAnchor::MiddleCenter, true);
  } else {
    // Makes room for the subtitle. On a button 100 high, the caption's rectangle spans 34 to 94
    // from the bottom and the subtitle's 8 to 43.
    Label(object, "Text", {{0.5f, 0.5f}, {0, size.y * 0.14f}, {size.x, size.y * 0.6f}}, std::move(caption),
          look.fontSize, palette::kText, eng::TextAnchor::MiddleCenter, true);
    Label(object, "Subtitle", {{0.5f, 0}, {0, 8}, {size.x, size.y * 0.35f}}, look.subtitle, look.fontSize / 2,
          palette::kText.WithAlpha(0.75f));
  }
  return button;
}

eng::Image& FillBar(eng::GameObject& parent, std::string name, const Place& place, eng::Color color) {
  // The track takes a copy of the name with a suffix. This must come before the next statement,
  // which moves the name away.
  ObjectBuilder track = Decor(parent, name + "Track", place, eng::Color(0, 0, 0, 0.45f));
  eng::Image& fill = Build(track, std::move(name))
                         .With<eng::RectTransform>([](eng::RectTransform& rect) {
                           rect.SetAnchors({0, 0}, {1, 1});
                           // Makes the fill 6 units smaller than the track in both directions,
                           // leaving a dark rim around it.
                           rect.sizeDelta = {-6, -6};
                         })
                         .Add<eng::Image>();
  fill.color = color;
  fill.type = eng::Image::Type::Filled;
  fill.fillMethod = eng::Image::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.raycastTarget = false;
  // Returns the fill and not the track, since the fill is the part that shows progress.
  return fill;
}

eng::GameObject& LoadingPanel(eng::GameObject& canvas, std::string tip) {
  // Covers the whole screen and takes every click, so nothing behind it can be pressed.
  ObjectBuilder panel = FullScreen(canvas, "LoadingScreen");
  panel.With<eng::Image>([](eng::Image& image) { image.color = eng::Color(0.02f, 0.03f, 0.08f, 0.96f); });
  Label(panel, "Title", {{0.5f, 0.5f}, {0, 90}, {900, 90}}, "加载中…", 56, palette::kText, eng::TextAnchor::MiddleCenter,
        true);
  Label(panel, "Subtitle", {{0.5f, 0.5f}, {0, 30}, {900, 40}}, "LOADING", 24, palette::kSoftText);
  Label(panel, "Tip", {{0.5f, 0}, {0, 60}, {1000, 40}}, std::move(tip), 22, palette::kSoftText);
  // Returns the empty progress area, not the panel, so a caller can put a bar of its own in it. To
  // hide the whole screen, go to this object's parent.
  return Area(panel, "Progress", {{0.5f, 0.5f}, {0, -60}, {760, 34}});
}

}  // namespace content::menus
