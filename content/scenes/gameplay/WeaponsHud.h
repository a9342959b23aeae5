#pragma once
// The gameplay canvas's weapons panel: icon, ammunition, reload gauge, hit points, the radar and
// rocket lamps, the flight readouts, the fire and switch buttons, and the hero's health bar. The
// UIGameController that owns them sits on the panel's holder; the level controller gets the fire
// button and the health bar to hand to each hero it spawns.

#include "engine/core/GameObject.h"
#include "game/flow/Nimbo_GameController.h"

namespace content::scenes {

void BuildWeaponsHud(eng::GameObject& canvas, game::Nimbo_GameController& controller);

}  // namespace content::scenes
