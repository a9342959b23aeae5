// Connecting a spawned hero to the scene that serves it (vehicle game controller, hero switch,
// fire button, health bar, minimap). The placeholder hero of the current levels carries none of
// the parts that are wired, so there is nothing to connect yet.
#include "game/flow/Nimbo_GameController.h"

namespace game {

void Nimbo_GameController::WireHero(eng::GameObject&) {}

}  // namespace game
