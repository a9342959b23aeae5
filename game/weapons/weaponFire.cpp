/*
 * Spawns a shell and pushes it, then starts smoke and sound, which play even if no shell was
 * spawned.
 */
#include "game/weapons/weaponFire.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Random.h"
#include "game/weapons/Spawning.h"

namespace game {

void weaponFire::fire() {
  eng::Transform* muzzle = Gun_End ? &Gun_End->transform() : &transform();
  if (eng::GameObject* shell = weapons::Spawn(Shell, muzzle->position(), muzzle->rotation())) {
    if (auto* body = shell->GetComponent<eng::Rigidbody>()) {
      eng::Random& random = eng::Random::Game();
      // Scatter is along world axes: with the defaults, 20 against 500 tilts the push about 2
      // degrees per axis.
      const eng::Vec3 scatter(random.Range(-randomDir, randomDir), random.Range(-randomDir, randomDir),
                              random.Range(-randomDir, randomDir));
      body->AddForce(scatter + muzzle->up() * shellSpeed);
    }
  }
  if (m_smokeBarrel) m_smokeBarrel->Play();
  if (m_AudioSource) {
    // The clip must be set first, since Play plays the source's current clip.
    m_AudioSource->clip = soundFire;
    m_AudioSource->Play();
  }
}

}  // namespace game
