#pragma once
// The snapshot written by --dump-state: the active scene, the clocks, and every subsystem that
// reports its state through eng::StateReport (session state, progress record, ...).

#include <filesystem>

#include "engine/services/JsonFwd.h"

namespace eng {
class World;
}

namespace app {

// {"scene", "buildIndex", "frame", "time", "realTime", "timeScale", then each contributor's key}.
eng::OrderedJson CollectState(eng::World& world);
// Writes the snapshot atomically. False (and an error line) on failure.
bool WriteStateDump(eng::World& world, const std::filesystem::path& file);

}  // namespace app
