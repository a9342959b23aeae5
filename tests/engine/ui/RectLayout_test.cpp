/*
 * Checks how a RectTransform's anchors, pivot, position and size become a screen rectangle, and
 * how a canvas turns screen pixels into its own units. Tests build a small hierarchy through the
 * fixture, set the layout fields and read the result back without stepping the world. Sizes and
 * positions are given in canvas units, while screen rectangles are in pixels with the origin at
 * the bottom left, so at 1920x1080 most expected values are 1.5 times those at 1280x720. The later
 * tests cover that scale itself: how width and height are blended, when it changes, and which
 * canvas decides it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UIFixture.h"

namespace eng {
namespace {

using test::UIFixture;

// Compares the four fields separately and without aborting, so one failure shows each field that
// is off; the label tells which table row or object it was.
void ExpectRect(const Rect& actual, const Rect& expected, const char* label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

// The rows of the table fill this by position, so the order of the members matters. The scale
// comes last with a default, which lets a row leave it out.
struct Layout {
  Vec2 anchorMin, anchorMax, pivot, position, size;
  float scale = 1;
};

struct LayoutCase {
  const char* label;
  Layout element;
  Rect at1280x720;   // one unit per pixel
  Rect at1920x1080;  // 1.5 pixels per unit
};

// Reference 1280x720, match width. Expected rectangles worked out by hand (origin bottom-left).
const LayoutCase kCases[] = {
    {"centred", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
     {540, 310, 200, 100}, {810, 465, 300, 150}},
    {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
     {10, 20, 100, 50}, {15, 30, 150, 75}},
    {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
     {1170, 650, 100, 50}, {1755, 975, 150, 75}},
    {"stretched with a margin", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}},
     {20, 10, 1240, 700}, {30, 15, 1860, 1050}},
    {"bar along the bottom", {{0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 40}},
     {0, 5, 1280, 40}, {0, 7.5f, 1920, 60}},
    {"scaled from a corner pivot", {{.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, 2},
     {640, 360, 200, 100}, {960, 540, 300, 150}},
};

// Traced for the top-right row: the anchor is at (1280, 720), the position moves the pivot to
// (1270, 700), and a pivot of (1, 1) puts the 100 x 50 rectangle's lower-left corner at (1170,
// 650). With spread anchors the size is added to the span between them: 1280 - 40 = 1240 wide,
// centred, so it starts at 20.
TEST(RectLayout, AnchorsAndPivotGiveTheScreenRectangleAtTwoScreenSizes) {
  for (const LayoutCase& c : kCases) {
    for (const bool large : {false, true}) {
      UIFixture ui(large ? 1920 : 1280, large ? 1080 : 720);
      GameObject& canvas = ui.AddCanvas();
      GameObject& object = ui.world.CreateObject("Element", &canvas.transform());
      auto& rt = object.AddComponent<RectTransform>();
      rt.SetAnchors(c.element.anchorMin, c.element.anchorMax);
      rt.pivot = c.element.pivot;
      rt.anchoredPosition = c.element.position;
      rt.sizeDelta = c.element.size;
      // The scale grows the rectangle around its pivot: with the pivot in the lower-left corner,
      // that corner stays at (640, 360) while 100 x 50 becomes 200 x 100.
      object.transform().SetLocalScale(Vec3(c.element.scale));

      ExpectRect(rt.screenRect(), large ? c.at1920x1080 : c.at1280x720, c.label);
    }
  }
}

// At the small size the panel's pivot is at (640 + 100, 360), so it spans x from 540 to 940. The
// tab starts 10 units beyond that right edge, at 950, and is centred on y = 360, which gives a
// lower edge of 350.
TEST(RectLayout, AChildIsPlacedInsideItsParentsRectangle) {
  for (const bool large : {false, true}) {
    UIFixture ui(large ? 1920 : 1280, large ? 1080 : 720);
    GameObject& canvas = ui.AddCanvas();
    GameObject& panel = ui.AddRect(canvas, "Panel", {.5f, .5f}, {100, 0}, {400, 200});
    // Anchored to the parent's right edge, hanging out to the right by 10 units.
    GameObject& tab = ui.AddRect(panel, "Tab", {1, .5f}, {10, 0}, {50, 20}, {0, .5f});

    const Rect panelRect = large ? Rect(810, 390, 600, 300) : Rect(540, 260, 400, 200);
    const Rect tabRect = large ? Rect(1425, 525, 75, 30) : Rect(950, 350, 50, 20);
    ExpectRect(panel.GetComponent<RectTransform>()->screenRect(), panelRect, "panel");
    ExpectRect(tab.GetComponent<RectTransform>()->screenRect(), tabRect, "tab");
  }
}

// The group has no rectangle of its own, so its frame is the panel's, and the child anchors to
// that: its top-right corner meets (300, 200), which leaves (290, 190) for the lower-left one.
TEST(RectLayout, AnObjectWithoutARectTransformFillsItsParent) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& panel = ui.AddRect(canvas, "Panel", {0, 0}, {0, 0}, {300, 200}, {0, 0});
  GameObject& group = ui.world.CreateObject("Group", &panel.transform());
  GameObject& child = ui.AddRect(group, "Child", {1, 1}, {0, 0}, {10, 10}, {1, 1});

  ExpectRect(RectTransform::FrameOf(group).rect, Rect(0, 0, 300, 200), "group");
  ExpectRect(child.GetComponent<RectTransform>()->screenRect(), Rect(290, 190, 10, 10), "child");
}

// The local rectangle has its origin at the pivot: with a quarter of the 1200 units to the left of
// it, x is -300.
TEST(RectLayout, LocalRectangleIsRelativeToThePivotInCanvasUnits) {
  UIFixture ui(1920, 1080);
  GameObject& canvas = ui.AddCanvas();
  GameObject& bar = ui.world.CreateObject("Bar", &canvas.transform());
  auto& rt = bar.AddComponent<RectTransform>();
  rt.SetAnchors({0, 0}, {1, 0});
  rt.pivot = {0.25f, 0};
  rt.sizeDelta = {-80, 40};

  ExpectRect(rt.rect(), Rect(-300, 0, 1200, 40), "bar");  // 1280 - 80 units wide, whatever the pixels
  // The argument is the final width, not the size delta: with the anchors still 1280 units apart,
  // a width of 100 needs a delta of -1180.
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(rt.rect().width, 100, 1e-3f);
}

TEST(RectLayout, ScreenPointsConvertToUnitsFromThePivot) {
  UIFixture ui(1920, 1080);
  GameObject& canvas = ui.AddCanvas();
  GameObject& stick = ui.AddRect(canvas, "Stick", {0, 0}, {200, 200}, {100, 100});

  // Pivot at (200, 200) units = (300, 300) pixels; 30 pixels right is 20 units.
  const Vec2 local = stick.GetComponent<RectTransform>()->ScreenToLocal({330, 285});
  EXPECT_NEAR(local.x, 20, 1e-4f);
  // 285 is 15 pixels below the pivot at 300, so y is negative: -15 / 1.5 = -10.
  EXPECT_NEAR(local.y, -10, 1e-4f);
}

// The blend is widthRatio^(1 - match) * heightRatio^match. For 2560x1080 the ratios are 2 and 1.5,
// so halfway gives about 1.732; a plain average would give 1.75, which the tolerance rejects.
TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
  struct Case {
    Vec2 screen;
    float match;
    float expected;
  };
  const Vec2 reference{1280, 720};
  const Case cases[] = {
      {{1280, 720}, 0, 1},
      {{1920, 1080}, 0.5f, 1.5f},
      {{2560, 1080}, 0, 2},                  // wider screen, follow the width
      {{2560, 1080}, 1, 1.5f},               // ... or the height
      {{2560, 1080}, 0.5f, std::sqrt(3.0f)}, // halfway in log space: sqrt(2 * 1.5)
      {{720, 1280}, 0, 0.5625f},             // portrait, following the width
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Canvas::ScaleFor(c.screen, reference, c.match), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

// Each change is followed directly by a read with no world step between, so the scale has to come
// from the current settings and screen size rather than from a value stored earlier.
TEST(CanvasScale, FollowsTheWorldsScreenSizeAndTheCanvasSettings) {
  UIFixture ui(2560, 1080);
  Canvas& canvas = *ui.AddCanvas().GetComponent<Canvas>();
  EXPECT_NEAR(canvas.scaleFactor(), 2, 1e-5f);
  canvas.matchWidthOrHeight = 1;
  EXPECT_NEAR(canvas.scaleFactor(), 1.5f, 1e-5f);
  // The canvas size is the screen in units: 1080 / 1.5 = 720, the reference height, because the
  // height is now matched.
  EXPECT_NEAR(canvas.size().y, 720, 1e-3f);

  canvas.referenceResolution = {1024, 576};  // what the ad panel picks on a wide screen
  EXPECT_NEAR(canvas.scaleFactor(), 1080.0f / 576.0f, 1e-5f);

  ui.world.app().screenWidth = 1280;
  ui.world.app().screenHeight = 540;
  EXPECT_NEAR(canvas.scaleFactor(), 540.0f / 576.0f, 1e-5f);
}

TEST(CanvasScale, ANestedCanvasUsesItsRootsScale) {
  UIFixture ui(1920, 1080);
  GameObject& root = ui.AddCanvas();
  GameObject& inner = ui.AddRect(root, "Inner", {.5f, .5f}, {0, 0}, {100, 100});
  Canvas& nested = inner.AddComponent<Canvas>();
  nested.referenceResolution = {10, 10};  // ignored: only the root canvas scales

  EXPECT_NEAR(nested.scaleFactor(), 1.5f, 1e-5f);
  EXPECT_FALSE(nested.isRootCanvas());
  // 100 units at the root's 1.5 are 150 pixels, centred on (960, 540), hence 960 - 75 = 885 and
  // 540 - 75 = 465.
  ExpectRect(inner.GetComponent<RectTransform>()->screenRect(), Rect(885, 465, 150, 150), "inner");
}

}  // namespace
}  // namespace eng
