#pragma once
// Base of everything the UI draws (images, raw images, texts). A graphic with raycastTarget
// catches pointer input over its rectangle: the click goes to the nearest button (or other
// pointer handler) on its object or above it, and does not reach what lies underneath.

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/math/Rect.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The element's layout, or null for a graphic on an object without one (it fills its parent).
  RectTransform* rectTransform() const;
  const Canvas* canvas() const;
  // Where it is drawn: screen pixels, origin bottom-left.
  Rect screenRect() const;
  // The colour to draw with: `color` with its alpha multiplied by the canvas groups above.
  Color drawColor() const;
  // Drawn at all: enabled, active, and not faded out completely by colour or group.
  bool isVisible() const;
};

}  // namespace eng
