/*
 * Makes the canvas that a screen's UI hangs from and, for screens that want it, a night sky drawn
 * from plain coloured rectangles. The backdrop is layered by build order: the dark base, then the
 * glowing bands, then the towers with their windows, each lying over what came before. Its sky and
 * bands ignore clicks.
 */
#include "content/ui/CanvasRoot.h"

#include <array>

#include "content/ui/Layout.h"
#include "content/ui/Palette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

namespace {

// Towers of the skyline: left edge, width and height in canvas units, lit windows or not.
struct Tower {
  float x, width, height;
  bool lit;
};
constexpr std::array<Tower, 14> kSkyline{{{0, 90, 150, true},    {80, 60, 230, false},  {150, 110, 120, true},
                                          {250, 70, 300, true},  {330, 120, 170, false}, {450, 80, 260, true},
                                          {540, 140, 110, false}, {680, 60, 340, true},  {750, 100, 200, true},
                                          {860, 90, 140, false},  {950, 70, 280, true},  {1030, 120, 180, true},
                                          {1150, 60, 240, false}, {1210, 70, 130, true}}};

void Windows(eng::GameObject& tower, const Tower& t) {
  int n = 0;
  // Rows run down from 30 below the roof and columns stop short of the right edge. A tower of 90
  // by 150 gets rows at 120, 86 and 52 and columns at 12, 36 and 60. The count runs on across
  // rows, and each fifth place stays dark, here the middle one.
  for (float y = t.height - 30; y > 20; y -= 34) {
    for (float x = 12; x + 12 < t.width; x += 24) {
      // A fixed pattern of dark windows, so the city looks lived in rather than gridded.
      if ((++n * 7) % 5 == 0) continue;
      Decor(tower, "Window", {{0, 0}, {x, y}, {10, 14}}, palette::kWindow.WithAlpha(0.75f));
    }
  }
}

}  // namespace

ObjectBuilder ScreenCanvas(eng::Scene& scene) {
  return Build(scene, "Canvas")
      .With<eng::RectTransform>([](eng::RectTransform& rect) {
        rect.SetAnchors({0, 0}, {1, 1});
        rect.sizeDelta = {0, 0};
      })
      .With<eng::Canvas>([](eng::Canvas& canvas) {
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
    const float t = static_cast<float>(i + 1) / kBands;
    Build(sky, "Band")
        .With<eng::RectTransform>([t](eng::RectTransform& rect) {
          rect.SetAnchors({0, 0}, {1, 0});
          rect.pivot = {0.5f, 0};
          // All bands stand on the bottom edge and overlap, so their faint colours add up towards
          // the horizon. The first is about 569 units high and the last 12; using 1.02 instead of
          // 1 keeps that last one from shrinking to nothing.
          rect.sizeDelta = {0, 600 * (1.02f - t)};
        })
        .With<eng::Image>([t](eng::Image& image) {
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

}  // namespace content::ui
