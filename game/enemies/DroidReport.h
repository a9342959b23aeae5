#pragma once
// The snapshot's "droids": every droid brain in the scene (asleep ones included) with what it is
// doing and its hit points, how many debris are still burning, and each turret's target and shots.
// Registered by the first droid or turret that wakes.

namespace game {

void ReportDroids();

}  // namespace game
