#pragma once
// The six levels of the gameplay scene (documented in LEVELS.md): their content, hero spawn point,
// objectives with finish points, timing and reward bands.

#include <vector>

#include "engine/core/Scene.h"
#include "game/flow/LevelRecords.h"

namespace content::gameplay {

inline constexpr const char* kHeroTemplate = "Hero";

// Builds each level's content under `levels` (inactive; the level controller shows the chosen
// one) and returns the records in level order.
std::vector<game::Level_Data> BuildLevels(eng::Scene& scene, eng::GameObject& levels);

}  // namespace content::gameplay
