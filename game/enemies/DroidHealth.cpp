#include "game/enemies/DroidHealth.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/enemies/AI.h"
#include "game/enemies/DroidDestroyer.h"

namespace game {

AI* DroidHealth::ai() {
  if (!_ai) _ai = gameObject().GetComponentInChildren<AI>(true);
  return _ai.get();
}

void DroidHealth::OnDamage(const DamageInfo& damage) {
  AI* brain = ai();
  if (!brain || !brain->IsReady()) return;
  Health::OnDamage(damage);
  if (!dead) brain->OnSpotted();
}

void DroidHealth::OnDeath() {
  eng::GameObject* wreck = world().Instantiate(debris.name, transform().position(), transform().rotation());
  DroidDestroyer* destroyer = wreck ? wreck->GetComponent<DroidDestroyer>() : nullptr;
  if (!destroyer) {
    eng::Log::Warning("Droid " + gameObject().name + ": its debris \"" + debris.name +
                      "\" has no DroidDestroyer; the droid is switched off without debris");
    if (wreck) world().Destroy(*wreck);
    gameObject().SetActive(false);
    return;
  }
  destroyer->SetTarget(transform());
}

}  // namespace game
