#pragma once
// Placement and plain rectangles: everything on a canvas is placed by anchor point and size, in
// canvas units (the canvas's reference resolution is 1280 x 720).

#include <string>

#include "content/builder/ObjectBuilder.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

struct Place {
  eng::Vec2 anchor{0.5f, 0.5f};  // fraction of the parent; also the element's pivot
  eng::Vec2 position{0, 0};      // canvas units from the anchor
  eng::Vec2 size{100, 100};      // canvas units
};

// Gives `object` a rectangle at `place`.
eng::RectTransform& Placed(eng::GameObject& object, const Place& place);

// An empty rectangle.
ObjectBuilder Area(eng::GameObject& parent, std::string name, const Place& place);
// A rectangle that fills its parent.
ObjectBuilder FullScreen(eng::GameObject& parent, std::string name);
// A flat-coloured rectangle; it takes the clicks that land on it.
ObjectBuilder Panel(eng::GameObject& parent, std::string name, const Place& place, eng::Color color);
// A flat-coloured rectangle that is only decoration: clicks pass through it.
ObjectBuilder Decor(eng::GameObject& parent, std::string name, const Place& place, eng::Color color);
// A flat-coloured layer over the whole parent, hidden until the game shows it.
ObjectBuilder HiddenScreen(eng::GameObject& parent, std::string name, eng::Color color);

}  // namespace content::ui
