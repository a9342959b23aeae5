#pragma once
// What serves the heroes of the gameplay scene: the vehicle game controller, the camera rigs of
// the eagle and the police car, the police car itself, the hero switch on the level controller's
// object, and on the canvas the switch button, both control sets and the minimap.

#include "engine/core/GameObject.h"
#include "content/ui/Layout.h"
#include "engine/core/Scene.h"
#include "game/flow/Nimbo_GameController.h"

namespace content::scenes {

// The world side, before the HUD: the main camera sits in the eagle's rig.
void BuildHeroRig(eng::Scene& scene, game::Nimbo_GameController& controller);
// Shows the set of on-screen controls `set` only while the player's settings choose them.
void ShownWithOnScreenScheme(eng::GameObject& set);
// An on-screen stick feeding two axes of the mobile scheme.
void Stick(eng::GameObject& parent, const char* name, const ui::Place& place, const char* horizontal, const char* vertical);
// The canvas side: the switch button, the two control sets and the minimap.
void BuildHeroControls(eng::GameObject& canvas, game::Nimbo_GameController& controller);

}  // namespace content::scenes
