/*
 * Builds text, buttons and bars out of the rectangles that Area, Panel and Decor place, then adds
 * the component that gives each its behaviour. The functions return that component, not the
 * builder, so callers can go on to set a text, a listener or a fill amount. Captions, lips and
 * fills are children with clicks turned off, which leaves the button's own panel to receive them.
 */
#include "content/ui/Widgets.h"

#include "engine/ui/RectTransform.h"

namespace content::ui {

eng::Text& Label(eng::GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
                 eng::Color color, eng::TextAnchor alignment, bool bold) {
  eng::Text& label = Area(parent, std::move(name), place).Add<eng::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = alignment;
  label.fontStyle = bold ? eng::FontStyle::Bold : eng::FontStyle::Normal;
  label.raycastTarget = false;
  return label;
}

namespace {

void RaisedCaption(eng::GameObject& button, eng::Vec2 size, std::string caption, const ButtonLook& look) {
  // A darker lip along the bottom edge gives the flat button some depth.
  Decor(button, "Lip", {{0.5f, 0}, {0, 0}, {size.x, 6}}, eng::Color(0, 0, 0, 0.25f));
  // Without a subtitle the caption gets the whole button, lifted 2 units to look centred above the
  // lip.
  if (look.subtitle.empty()) {
    Label(button, "Text", {{0.5f, 0.5f}, {0, 2}, size}, std::move(caption), look.fontSize, look.textColor,
          eng::TextAnchor::MiddleCenter, true);
    return;
  }
  // On a button 100 units high the caption's box is 60 high with its centre at 64, so it spans 34
  // to 94 from the bottom; the subtitle's box spans 8 to 43.
  Label(button, "Text", {{0.5f, 0.5f}, {0, size.y * 0.14f}, {size.x, size.y * 0.6f}}, std::move(caption), look.fontSize,
        look.textColor, eng::TextAnchor::MiddleCenter, true);
  // The halving is in integers, so a caption size of 25 gives 12.
  Label(button, "Subtitle", {{0.5f, 0}, {0, 8}, {size.x, size.y * 0.35f}}, look.subtitle, look.fontSize / 2,
        look.textColor.WithAlpha(0.75f));
}

}  // namespace

eng::Button& CaptionButton(eng::GameObject& parent, std::string name, const Place& place, std::string caption,
                           std::function<void()> onClick, std::string target, const ButtonLook& look) {
  ObjectBuilder object = Panel(parent, std::move(name), place, look.color);
  eng::Button& button = object.Add<eng::Button>();
  if (look.raised) button.targetGraphic = object.object().GetComponent<eng::Image>();
  // An empty function is not registered, since calling one would throw; `target` is then unused.
  if (onClick) button.onClick.AddPersistentListener(std::move(onClick), std::move(target));
  if (look.raised) {
    RaisedCaption(object, place.size, std::move(caption), look);
  } else {
    Label(object, "Text", {{0.5f, 0.5f}, {0, 0}, place.size}, std::move(caption), look.fontSize, look.textColor);
  }
  return button;
}

eng::Image& FillBar(eng::GameObject& parent, std::string name, const Place& place, eng::Color color) {
  // The track's name is made before `name` is moved into the fill on the next statement.
  ObjectBuilder track = Decor(parent, name + "Track", place, eng::Color(0, 0, 0, 0.45f));
  eng::Image& fill = Build(track, std::move(name))
                         .With<eng::RectTransform>([](eng::RectTransform& rect) {
                           rect.SetAnchors({0, 0}, {1, 1});
                           // The negative size leaves a margin of 3 units on each side: a 200 x 20
                           // track holds a 194 x 14 fill.
                           rect.sizeDelta = {-6, -6};
                         })
                         .Add<eng::Image>();
  fill.color = color;
  fill.type = eng::Image::Type::Filled;
  fill.fillMethod = eng::Image::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.raycastTarget = false;
  return fill;
}

eng::Slider& DisplaySlider(eng::GameObject& track, std::string name, const Place& place, eng::Color color) {
  ObjectBuilder bar = Decor(track, std::move(name), place, eng::Color(0, 0, 0, 0.45f));
  eng::Slider& slider = bar.Add<eng::Slider>();
  slider.interactable = false;
  ObjectBuilder fill =
      Build(bar, "Fill").With<eng::RectTransform>([](eng::RectTransform& rect) { rect.sizeDelta = {0, 0}; });
  fill.With<eng::Image>([color](eng::Image& image) {
    image.color = color;
    image.raycastTarget = false;
  });
  // The slider needs to be told which rectangle shows its value; the bar itself is only the dark
  // background.
  slider.fillRect = fill.object().GetComponent<eng::RectTransform>();
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace content::ui
