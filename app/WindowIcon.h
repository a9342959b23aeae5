#pragma once
// The window's icon: the game's emblem, drawn by the same code as the desktop entry's icons.

#include "engine/desktop/DesktopRuntime.h"

namespace app {

// The emblem at the size window managers show best (they scale it down for title bars and
// task switchers).
inline constexpr int kWindowIconSize = 64;

eng::WindowIcon DrawWindowIcon();

}  // namespace app
