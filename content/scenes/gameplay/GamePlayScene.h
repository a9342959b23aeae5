#pragma once
// The gameplay scene: ground, sky and light, a camera over the play area, the catalogue's levels,
// the level controller on the object tagged "GameController", a NimboDemo the script and the
// objective button reach, the sound objects and the HUD.

#include "engine/core/Scene.h"
#include "engine/core/SceneBuild.h"

namespace content::scenes {

// Built in parts (environment and sound, levels, controller and HUD), so that the level-selection
// screen's asynchronous load spreads the work over frames.
eng::SceneBuild BuildGamePlayScene(eng::Scene& scene);

}  // namespace content::scenes
