#pragma once
// The gameplay scene's levels, one per catalogue row (catalog/Levels.h, described in
// catalog/LEVELS.md): their content, hero spawn point, objectives with finish points, timing and
// reward bands.

#include <vector>

#include "content/builder/ObjectBuilder.h"
#include "game/flow/LevelRecords.h"

namespace content::scenes {

// Builds each level's content under `levels` (inactive; the level controller shows the chosen
// one) and returns the records in level order.
std::vector<game::Level_Data> BuildLevels(ObjectBuilder& levels);

}  // namespace content::scenes
