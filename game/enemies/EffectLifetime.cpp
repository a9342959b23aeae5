/*
 * Ends an effect by deactivating its object; OnEnable sets the deadline anew, so each reuse gets
 * its full lifetime.
 */
#include "game/enemies/EffectLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void EffectLifetime::Awake() { particles_ = gameObject().GetComponentInChildren<eng::ParticleSystem>(true); }

void EffectLifetime::OnEnable() { endsAt_ = time().time + lifetime; }

void EffectLifetime::Update() {
  if (untilParticlesDie) {
    eng::ParticleSystem* p = particles_.get();
    // A looping system holds the effect on even with no particles alive.
    if (p && (p->loop || p->IsAlive(true))) return;
  } else if (time().time < endsAt_) {
    return;
  }
  gameObject().SetActive(false);
}

}  // namespace game
