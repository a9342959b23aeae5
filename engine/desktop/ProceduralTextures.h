#pragma once
// Pictures the UI can name without any image files: the stock shapes UI layouts use
// (rounded panels, discs for knobs and radar blips, rings, a crosshair, soft glows).
//   "UISprite", "Background", "InputFieldBackground", "RoundedRect"  a white rounded rectangle
//   "Knob", "Circle", "Disc"                                           a white disc
//   "Ring"                                                             a white ring
//   "Crosshair"                                                        a ring with four ticks
//   "Glow", "Default-Particle"                                         a soft white spot
//   "Checkmark"                                                        a tick
//   "Padlock"                                                          a closed padlock
// White, so that an image's colour tints them.

#include <string_view>

#include "engine/ui/Texture.h"

namespace eng::desktop {

// The picture for `name`, or false when the name is none of the above.
bool MakeProceduralTexture(std::string_view name, Texture& out);

}  // namespace eng::desktop
