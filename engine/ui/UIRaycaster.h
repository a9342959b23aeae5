#pragma once
// Which UI element lies under a screen point, and clicks as the player (or the automation
// script) makes them.
//
// Order, topmost first: screen-space canvases by sorting order (higher first; equal orders in
// scene order, later on top), then within a canvas by drawing order (later in a depth-first walk
// of the hierarchy is on top, so later siblings cover earlier ones). Candidates are the enabled
// graphics with raycastTarget on active objects, and controls that have no graphic of their own
// (their rectangle counts). A candidate under a canvas group that does not block raycasts is
// skipped, so the point reaches what lies beneath.
//
// The topmost hit decides: its nearest click receiver (on its object or above) gets the click,
// and a receiver that is not interactable swallows it. A hit with no receiver swallows it too.

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class World;
class GameObject;
class Graphic;
class Canvas;

struct UIHit {
  GameObject* object = nullptr;  // the object that was hit
  Graphic* graphic = nullptr;    // null when a control without a graphic was hit
  const Canvas* canvas = nullptr;
};

class UIRaycaster {
 public:
  // Every element under the point, topmost first.
  static std::vector<UIHit> RaycastAll(World& world, Vec2 screenPoint);
  // The topmost element's object, or null.
  static GameObject* Raycast(World& world, Vec2 screenPoint);
  // True when the UI would take a pointer at this point (game code skips aiming then).
  static bool IsPointerOverUI(World& world, Vec2 screenPoint) { return Raycast(world, screenPoint) != nullptr; }

  // A full press and release at the point. True when a control under it responded.
  static bool ClickAt(World& world, Vec2 screenPoint);
  // Presses the button (or toggle) at an object path ("Canvas/LevelsPanel/3"). A missing,
  // inactive or not interactable control logs a warning and gives false.
  static bool ClickPath(World& world, std::string_view path);
};

}  // namespace eng
