#pragma once
// The root of a UI: everything under it is laid out in canvas units that scale with the screen.
//
// With ScaleWithScreenSize a canvas unit is `scaleFactor()` screen pixels, chosen so that the
// reference resolution fills the screen: the width ratio and the height ratio are blended in log
// space by `matchWidthOrHeight` (0 follows the width, 1 the height), which keeps a layout sane
// on screens of any shape. A canvas nested under another canvas is laid out like any rectangle;
// only its `sortingOrder` counts (for drawing and for which canvas receives a click first).

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Canvas : public Component {
 public:
  enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over the scene, receives pointer input
    WorldSpace,          // placed in the scene (health bars over enemies); never receives clicks
  };
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280, 720};  // canvas units that fill the screen
  float matchWidthOrHeight = 0;         // 0 width .. 1 height
  float constantScaleFactor = 1;        // pixels per unit with ConstantPixelSize
  int sortingOrder = 0;                 // higher draws on top and is hit first

  void Awake() override;

  // Screen pixels per canvas unit, from the world's current screen size.
  float scaleFactor() const;
  // The screen in canvas units.
  Vec2 size() const;
  // The outermost canvas this one belongs to (itself for a root canvas).
  const Canvas& rootCanvas() const;
  bool isRootCanvas() const { return &rootCanvas() == this; }
  // The sorting order that decides between canvases: the root canvas's.
  int effectiveSortingOrder() const { return rootCanvas().sortingOrder; }

  // The scale factor for a screen and reference (the log blend), for tools and tests.
  static float ScaleFor(Vec2 screen, Vec2 reference, float match);
};

}  // namespace eng
