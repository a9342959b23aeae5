#pragma once
// A small screen-space UI built in code: a canvas at a chosen screen size and helpers that add
// rectangles, images and buttons with explicit anchors, so each test shows its layout.

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycaster.h"

namespace eng::test {

class UIFixture {
 public:
  explicit UIFixture(int screenWidth = 1280, int screenHeight = 720) {
    world.app().screenWidth = screenWidth;
    world.app().screenHeight = screenHeight;
  }

  GameObject& AddCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject& object = world.CreateObject(name);
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
  }

  // A rectangle with both anchors at one point, `size` units large, placed at `position`.
  GameObject& AddRect(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                      Vec2 pivot = {0.5f, 0.5f}) {
    GameObject& object = world.CreateObject(name, &parent.transform());
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetAnchors(anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    rt.pivot = pivot;
    return object;
  }

  // A full-screen panel (anchors stretched over its parent).
  GameObject& AddPanel(GameObject& parent, const std::string& name) {
    GameObject& object = world.CreateObject(name, &parent.transform());
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.sizeDelta = {0, 0};
    return object;
  }

  // A button with an image, centred at `position` (canvas units from the canvas centre), that
  // counts its clicks.
  Button& AddButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, int* clicks) {
    GameObject& object = AddRect(parent, name, {0.5f, 0.5f}, position, size);
    object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  World world;
};

}  // namespace eng::test
