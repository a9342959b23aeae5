#pragma once
// Sky Patrol's emblem: a patrol badge (a gold-rimmed blue shield) carrying white eagle wings
// under a gold star. The same geometry at every size, so the icons of all sizes match.

#include <array>

#include "emblem/Canvas.h"

namespace icon {

// The sizes of the freedesktop "hicolor" icon theme that desktops look up for an application.
inline constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

Canvas DrawEmblem(int size);

}  // namespace icon
