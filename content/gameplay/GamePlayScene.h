#pragma once
// The gameplay scene: ground, sky and light, a camera over the play area, the six levels, the level
// controller on the object tagged "GameController", a NimboDemo the script and the objective
// button reach, the sound objects and the HUD.

#include "engine/core/Scene.h"
#include "engine/core/SceneBuild.h"
#include "engine/core/World.h"

namespace content::gameplay {

// Registers the gameplay scene's templates and sound clips.
void RegisterGamePlayAssets(eng::World& world);
// Built in parts (environment and sound, levels, controller and HUD), so that the level-selection
// screen's asynchronous load spreads the work over frames.
eng::SceneBuild BuildGamePlayScene(eng::Scene& scene);

}  // namespace content::gameplay
