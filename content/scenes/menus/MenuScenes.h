#pragma once
// The menu screens: splash, main menu, level selection, hero selection and the content packs. The level and hero
// selections are built in parts, so that loading them asynchronously spreads the work over frames.

#include "engine/core/SceneBuild.h"

namespace eng {
class Scene;
}

namespace content::scenes {

void BuildSplashScreen(eng::Scene& scene);
void BuildMainMenu(eng::Scene& scene);
eng::SceneBuild BuildLevelSelection(eng::Scene& scene);
eng::SceneBuild BuildPlayerSelection(eng::Scene& scene);
// The content-pack loader (catalog::kContentPacksScene).
void BuildContentPacks(eng::Scene& scene);

}  // namespace content::scenes
