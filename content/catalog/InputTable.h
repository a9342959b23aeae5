#pragma once
// The game's virtual axes and buttons: the engine's usual ones plus the flying hero's controls.

#include <vector>

#include "engine/input/InputAxisDefinition.h"

namespace content::catalog {

// Keyboard and mouse bindings (the on-screen controls feed the same names on phones):
//   Horizontal / Vertical   arrows or A/D and W/S, the left stick
//   Shift                   Left Shift speeds up, Z slows down
//   TurnForce               Q turns left (positive), E turns right
//   Energy                  R raises the engine, F lowers it
//   Slow                    X while held
//   Fire1 / Fire2           Left Ctrl or the left mouse button / Left Alt or the right button
//   Mouse ScrollWheel       switches weapons
std::vector<eng::InputAxisDefinition> GameInputAxes();

}  // namespace content::catalog
