#pragma once
// The kinds of animation a panel opens and closes with (UIManagerPello).

namespace game {

enum class Jtran { Fade = 0, Zoom = 1, Move = 2 };

}  // namespace game
