#include "game/hero/ExhaustController.h"

#include "engine/core/GameObject.h"

namespace game {

void ExhaustController::VisualizeExhaustAir(float engineValue) {
  if (Exhaust.empty() || !Exhaust.front()) return;
  const bool running = engineValue != 0;
  // Already running: leave the systems alone, so they are not restarted every step.
  if (running && Exhaust.front()->gameObject().activeSelf()) return;
  for (const auto& system : Exhaust) {
    if (system) system->gameObject().SetActive(running);
  }
}

}  // namespace game
