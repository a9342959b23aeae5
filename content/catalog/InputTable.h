#pragma once
// The game's virtual axes and buttons: the engine's usual ones plus the flying hero's controls.

#include <vector>

#include "engine/input/InputAxisDefinition.h"

namespace content::catalog {

// Keyboard and mouse bindings (the on-screen controls feed the same names on phones):
//   Horizontal / Vertical   arrows or A/D and W/S, the left stick
//   Shift                   Left Shift speeds up, Z slows down; the right stick up and down
//   TurnForce               Q turns left (positive), E turns right; the right stick left and right
//   Energy                  R raises the engine, F lowers it; the right and left shoulders
//   Slow                    X while held; the left stick's click
//   Fire1 / Fire2           Left Ctrl, the left mouse button or A / Left Alt, the right button or B
//   Mouse ScrollWheel       the mouse wheel switches weapons (up: next, down: previous)
std::vector<eng::InputAxisDefinition> GameInputAxes();

}  // namespace content::catalog
