/*
 * Each helper builds on a simpler one: Area places a new child, Panel colours it and Decor stops
 * its clicks, while FullScreen stretches to the parent and HiddenScreen colours and deactivates
 * that layer.
 */
#include "content/ui/Layout.h"

#include "engine/ui/Image.h"

namespace content::ui {

eng::RectTransform& Placed(eng::GameObject& object, const Place& place) {
  auto& rect = object.AddComponent<eng::RectTransform>();
  rect.SetAnchors(place.anchor);
  // Sharing the anchor's value keeps edges aligned: with anchor {0.5, 0} and position {0, 0}, the
  // element's bottom edge lies on the parent's.
  rect.pivot = place.anchor;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return rect;
}

ObjectBuilder Area(eng::GameObject& parent, std::string name, const Place& place) {
  ObjectBuilder area = Build(parent, std::move(name));
  Placed(area, place);
  return area;
}

ObjectBuilder FullScreen(eng::GameObject& parent, std::string name) {
  return Build(parent, std::move(name)).With<eng::RectTransform>([](eng::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners, the size is relative to the parent's, so zero fills it
    // exactly.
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
  // The lookup relies on Panel having just added the image.
  decor.object().GetComponent<eng::Image>()->raycastTarget = false;
  return decor;
}

ObjectBuilder HiddenScreen(eng::GameObject& parent, std::string name, eng::Color color) {
  ObjectBuilder screen = FullScreen(parent, std::move(name));
  screen.With<eng::Image>([color](eng::Image& image) { image.color = color; });
  return screen.Active(false);
}

}  // namespace content::ui
