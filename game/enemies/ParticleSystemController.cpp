/*
 * Polls an effect from a coroutine started on each enable, and retires the object once no live
 * particles are found.
 */
#include "game/enemies/ParticleSystemController.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/Spawning.h"

namespace game {

void ParticleSystemController::OnEnable() { StartCoroutine(CheckIfAlive()); }

eng::Routine ParticleSystemController::CheckIfAlive() {
  while (true) {
    // Waiting before the first check gives the particles time to start.
    co_await eng::WaitForSeconds(checkFrequency);
    const eng::ParticleSystem* particles = gameObject().GetComponentInChildren<eng::ParticleSystem>(true);
    // An object with no particle system is retired too.
    if (particles && particles->IsAlive(true)) continue;
    if (OnlyDeactivate) {
      gameObject().SetActive(false);
    } else {
      weapons::Despawn(gameObject());  // a pooled effect goes back to its pool
    }
    co_return;
  }
}

}  // namespace game
