/*
 * Creates UI objects under a parent, in the parent's scene, and gives each a rectangle before its
 * image, text or button. Panels and labels are positioned by Placed and full screens by Stretch,
 * while ButtonWith combines a panel with a label.
 */
#include "content/gameplay/UiParts.h"

#include "engine/core/Scene.h"

namespace content::gameplay {

eng::RectTransform& Stretch(eng::GameObject& object) {
  eng::RectTransform& rect = object.AddComponent<eng::RectTransform>();
  // With the anchors on opposite corners, sizeDelta is the difference from the parent's size, so
  // zero means an exact fit.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.sizeDelta = {0, 0};
  return rect;
}

eng::RectTransform& Placed(eng::GameObject& object, const Place& place) {
  eng::RectTransform& rect = object.AddComponent<eng::RectTransform>();
  rect.SetAnchors(place.anchor);
  // Using the anchor as pivot makes positions work as margins: anchor (1, 1) with position (-16,
  // -16) puts the object's top right corner 16 units inside the parent's.
  rect.pivot = place.anchor;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return rect;
}

eng::GameObject& Panel(eng::GameObject& parent, std::string name, const Place& place, eng::Color color) {
  eng::GameObject& panel = parent.scene().CreateObject(std::move(name), &parent.transform());
  Placed(panel, place);
  panel.AddComponent<eng::Image>().color = color;
  return panel;
}

eng::GameObject& Screen(eng::GameObject& parent, std::string name, eng::Color color) {
  eng::GameObject& screen = parent.scene().CreateObject(std::move(name), &parent.transform());
  Stretch(screen);
  screen.AddComponent<eng::Image>().color = color;
  screen.SetActive(false);
  return screen;
}

eng::Text& Label(eng::GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
                 eng::TextAnchor alignment, eng::Color color) {
  eng::GameObject& object = parent.scene().CreateObject(std::move(name), &parent.transform());
  Placed(object, place);
  eng::Text& label = object.AddComponent<eng::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  // Lets clicks pass through a caption to the button beneath it.
  label.raycastTarget = false;
  return label;
}

eng::Button& ButtonWith(eng::GameObject& parent, std::string name, const Place& place, std::string caption,
                        std::function<void()> onClick, std::string target) {
  eng::GameObject& object = Panel(parent, std::move(name), place, eng::Color(0.16f, 0.42f, 0.78f, 0.95f));
  eng::Button& button = object.AddComponent<eng::Button>();
  button.onClick.AddPersistentListener(std::move(onClick), std::move(target));
  Label(object, "Text", {{0.5f, 0.5f}, {0, 0}, place.size}, std::move(caption), 24);
  return button;
}

}  // namespace content::gameplay
