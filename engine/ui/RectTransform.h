#pragma once
// Where a UI element sits inside its parent rectangle.
//
// The anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right).
// When both anchors are the same point, the element keeps its own size (`sizeDelta`) and sits
// `anchoredPosition` units from that point. When they differ, the element stretches with the
// parent and `sizeDelta` is how much larger than the anchor area it is. `pivot` is the point of
// the element (fraction of its own rectangle) that `anchoredPosition` places, and the point its
// scale grows from. The object's Transform gives the scale (localScale x and y); rotation and
// z are not part of UI layout.
//
// Units are canvas units (see Canvas). An object under a canvas without a RectTransform counts as
// a plain container that fills its parent.

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

namespace eng {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // canvas units, pivot from the anchor reference point
  Vec2 sizeDelta{100, 100};     // canvas units

  enum class Axis { Horizontal, Vertical };

  // Sets both anchors to one point (the element keeps its size).
  void SetAnchors(Vec2 point) { anchorMin = anchorMax = point; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Makes the element `size` units wide or high, whatever its anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The element's own rectangle in canvas units, relative to its pivot (so x = -pivot.x * width).
  Rect rect() const;
  // The element's rectangle in screen pixels, origin bottom-left, through every parent up to
  // the canvas. With no canvas above, the screen itself is the parent at one pixel per unit.
  Rect screenRect() const;
  // Screen pixels per local unit on each axis (canvas scale times the scales on the way).
  Vec2 pixelsPerUnit() const;
  // A screen point (pixels, origin bottom-left) as a local point relative to the pivot, in units.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  // The canvas the element belongs to, or null when there is none above it.
  const Canvas* canvas() const;

  // Layout of any object (with or without a RectTransform): its screen rectangle and the pixels
  // per unit of its children.
  struct ScreenFrame {
    Rect rect;              // screen pixels, origin bottom-left
    Vec2 pixelsPerUnit{1};  // for this object's own content
  };
  static ScreenFrame FrameOf(const GameObject& object);
  // The same layout step on its own: `object`'s frame inside a parent laid out at `parent`.
  // Lets a drawer walk a tree top-down (one step per element instead of a walk up per element)
  // and lay out a canvas whose own frame is not on the screen's grid (one placed in the world).
  static ScreenFrame FrameIn(const ScreenFrame& parent, const GameObject& object);
  // `size` pixels (either may be negative, from a mirroring scale) from `min` as a rectangle
  // covering the same pixels with a positive size.
  static Rect Normalized(Vec2 min, Vec2 size);
};

}  // namespace eng
