#pragma once
// The gameplay scene's canvas: the timer and instruction line, the pause and objective buttons, the
// weapons panel, and the pause, complete, final-complete, failed, help, exit and loading panels
// with their buttons bound to the level controller.

#include "engine/core/Scene.h"
#include "game/flow/NimboDemo.h"
#include "game/flow/GameDialogues.h"
#include "game/flow/Nimbo_GameController.h"

namespace content::scenes {

// Builds the canvas and returns the panels and texts for the controller's Game_Elements.
game::Game_Dialogues BuildHud(eng::Scene& scene, game::Nimbo_GameController& controller, game::NimboDemo& demo);

}  // namespace content::scenes
