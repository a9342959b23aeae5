#pragma once
// The snapshot's "enemies": every robot and car of the tag path with its hit points and whether it
// has been destroyed, in scene order. Registered by the first such enemy that wakes.

namespace game {

void ReportEnemies();

}  // namespace game
