/*
 * Computes UI rectangles from anchors, pivots and scales. FrameOf recurses up to the root canvas,
 * or to the screen when there is none, and FrameIn applies one layout step on the way back down.
 * The screen queries and ScreenToLocal build on that frame, while rect() takes only the parent's
 * frame and leaves out the element's own scale. Nothing is cached, so each query walks the parents
 * again and sees the current values.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

// The layout values of an object that has no RectTransform: stretch over the parent.
struct Layout {
  Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, anchoredPosition{0, 0}, sizeDelta{0, 0};
};

Layout LayoutOf(const GameObject& object) {
  Layout l;
  if (const auto* rt = object.GetComponent<RectTransform>()) {
    l = {rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};
  }
  return l;
}

bool IsRootCanvasOf(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas();
}

}  // namespace

RectTransform::ScreenFrame RectTransform::FrameOf(const GameObject& object) {
  const Application& app = object.world().app();
  // The root canvas ends the recursion: it covers the whole screen, and its own anchors and
  // localScale play no part.
  if (IsRootCanvasOf(object)) {
    const float scale = object.GetComponent<Canvas>()->scaleFactor();
    return {Rect(0, 0, static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)), Vec2(scale)};
  }
  const Transform* parentTransform = object.transform().parent();
  const ScreenFrame parent =
      parentTransform ? FrameOf(parentTransform->gameObject())
                      : ScreenFrame{Rect(0, 0, static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)),
                                    Vec2(1)};
  return FrameIn(parent, object);
}

// Take a parent of 800 by 600 pixels at the origin with 2 pixels per unit, so 400 by 300 units. A
// child with centred anchors and pivot, sizeDelta 100 by 100 and scale 1 gets 200 by 200 pixels,
// its pivot at (400, 300) and its corner at (300, 200).
RectTransform::ScreenFrame RectTransform::FrameIn(const ScreenFrame& parent, const GameObject& object) {
  const Layout l = LayoutOf(object);
  // A parent scaled to zero has no size in units; the test avoids dividing by zero.
  const Vec2 parentUnits{parent.pixelsPerUnit.x != 0 ? parent.rect.width / parent.pixelsPerUnit.x : 0,
                         parent.pixelsPerUnit.y != 0 ? parent.rect.height / parent.pixelsPerUnit.y : 0};
  const Vec2 sizeUnits = parentUnits * (l.anchorMax - l.anchorMin) + l.sizeDelta;
  // When the anchors differ, the pivot fraction picks the reference point between them; when they
  // are equal, it is the anchor itself.
  const Vec2 anchorReference =
      parent.rect.position() + parent.rect.size() * (l.anchorMin + (l.anchorMax - l.anchorMin) * l.pivot);
  // The position uses the parent's scale and the size the element's own, so scaling an element
  // leaves its pivot in place.
  const Vec2 pivotPixels = anchorReference + l.anchoredPosition * parent.pixelsPerUnit;

  const Vec3& scale3 = object.transform().localScale();
  const Vec2 ownPixelsPerUnit = parent.pixelsPerUnit * Vec2(scale3.x, scale3.y);
  const Vec2 sizePixels = sizeUnits * ownPixelsPerUnit;
  return {Normalized(pivotPixels - l.pivot * sizePixels, sizePixels), ownPixelsPerUnit};
}

Rect RectTransform::Normalized(Vec2 min, Vec2 size) {
  // A negative scale mirrors the element; its rectangle still covers the same pixels.
  if (size.x < 0) {
    min.x += size.x;
    size.x = -size.x;
  }
  if (size.y < 0) {
    min.y += size.y;
    size.y = -size.y;
  }
  return Rect(min.x, min.y, size.x, size.y);
}

Rect RectTransform::rect() const {
  const GameObject& self = gameObject();
  // A root canvas takes its size from Canvas rather than from its anchors and sizeDelta.
  if (IsRootCanvasOf(self)) {
    const Vec2 size = self.GetComponent<Canvas>()->size();
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
  }
  Vec2 parentUnits = Vec2(world().app().screenWidth, world().app().screenHeight);
  if (const Transform* p = transform().parent()) {
    const ScreenFrame parent = FrameOf(p->gameObject());
    parentUnits = {parent.pixelsPerUnit.x != 0 ? parent.rect.width / parent.pixelsPerUnit.x : 0,
                   parent.pixelsPerUnit.y != 0 ? parent.rect.height / parent.pixelsPerUnit.y : 0};
  }
  const Vec2 size = parentUnits * (anchorMax - anchorMin) + sizeDelta;
  return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const float current = i == 0 ? rect().width : rect().height;
  // The size is the anchor area plus sizeDelta, so adding the difference gives the wanted size.
  // With an anchor area of 300 and sizeDelta -20 the width is 280; asking for 200 adds -80, making
  // sizeDelta -100.
  sizeDelta[i] += size - current;
}

Rect RectTransform::screenRect() const { return FrameOf(gameObject()).rect; }

Vec2 RectTransform::pixelsPerUnit() const { return FrameOf(gameObject()).pixelsPerUnit; }

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const ScreenFrame frame = FrameOf(gameObject());
  const Vec2 ppu = frame.pixelsPerUnit;
  // A mirrored element's pivot sits on the other side of its (normalised) rectangle.
  const Vec2 pivotFraction{ppu.x < 0 ? 1 - pivot.x : pivot.x, ppu.y < 0 ? 1 - pivot.y : pivot.y};
  const Vec2 pivotPixels = frame.rect.position() + frame.rect.size() * pivotFraction;
  // Dividing by a negative scale also flips the direction, so local x still grows along the
  // mirrored element's own axis. An axis scaled to zero reads 0.
  return {ppu.x != 0 ? (screenPoint.x - pivotPixels.x) / ppu.x : 0,
          ppu.y != 0 ? (screenPoint.y - pivotPixels.y) / ppu.y : 0};
}

const Canvas* RectTransform::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) return &c->rootCanvas();
  }
  return nullptr;
}

}  // namespace eng
