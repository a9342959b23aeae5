#pragma once
// SDL's keys and mouse buttons as the engine's key codes.

#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace eng::desktop {

// KeyCode::None for keys the game has no code for.
KeyCode KeyCodeFromSdl(SDL_Keycode key);
// SDL_BUTTON_LEFT.. as the engine's mouse button number (0 left, 1 right, 2 middle, 3..4
// the side buttons); -1 for others.
int MouseButtonFromSdl(Uint8 button);

}  // namespace eng::desktop
