#pragma once
// The root of every screen's UI, and the menus' night-sky backdrop.

#include "content/builder/ObjectBuilder.h"

namespace content::ui {

// The screen's canvas ("Canvas"): the reference resolution 1280 x 720, scaled halfway between
// following the window's width and its height.
ObjectBuilder ScreenCanvas(eng::Scene& scene);
// A sky from night to a glowing horizon, with a skyline of lit towers along the bottom.
void Backdrop(eng::GameObject& canvas);

}  // namespace content::ui
