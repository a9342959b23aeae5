#pragma once
// Small recipes for the gameplay scene's UI: panels, labels and buttons under a canvas, placed by
// anchor point and size in canvas units (reference 1280 x 720).

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::gameplay {

struct Place {
  eng::Vec2 anchor{0.5f, 0.5f};  // fraction of the parent
  eng::Vec2 position{0, 0};      // canvas units from the anchor
  eng::Vec2 size{100, 100};      // canvas units
};

// A rectangle that fills its parent.
eng::RectTransform& Stretch(eng::GameObject& object);
eng::RectTransform& Placed(eng::GameObject& object, const Place& place);

// A coloured panel (an Image without a sprite).
eng::GameObject& Panel(eng::GameObject& parent, std::string name, const Place& place, eng::Color color);
// A full-screen panel, hidden until the game shows it.
eng::GameObject& Screen(eng::GameObject& parent, std::string name, eng::Color color);
eng::Text& Label(eng::GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, eng::Color color = eng::Color::White());
// A button with a caption; `onClick` is bound in the scene (a persistent listener described by `target`).
eng::Button& ButtonWith(eng::GameObject& parent, std::string name, const Place& place, std::string caption,
                        std::function<void()> onClick, std::string target);

}  // namespace content::gameplay
