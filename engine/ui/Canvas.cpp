/*
 * Works out how many screen pixels a canvas unit takes and, from that, the screen's size in units.
 * Nested canvases use the scale settings of the outermost one.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void Canvas::Awake() {
  // A UI needs someone to turn mouse and touch into clicks; the first canvas brings it along.
  world().system<EventSystem>();
}

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
  // A ratio of zero or below has no usable logarithm.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // A 2560x720 screen with a 1280x720 reference gives logs 1 and 0; match 0.5 blends them to 0.5,
  // a factor of about 1.41.
  const float blended = math::LerpUnclamped(logWidth, logHeight, math::Clamp01(match));
  return std::exp2(blended);
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  if (root.uiScaleMode == ScaleMode::ConstantPixelSize) {
    return root.constantScaleFactor > 0 ? root.constantScaleFactor : 1.0f;
  }
  const Application& app = world().app();
  return ScaleFor(Vec2(app.screenWidth, app.screenHeight), root.referenceResolution, root.matchWidthOrHeight);
}

Vec2 Canvas::size() const {
  const Application& app = world().app();
  return Vec2(app.screenWidth, app.screenHeight) / scaleFactor();
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Goes on to the top after a hit, so the last canvas found is the outermost.
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return *root;
}

}  // namespace eng
