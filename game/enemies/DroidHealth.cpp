/*
 * Lets a hit through to Health when the droid's brain is ready, alerts the brain if the droid
 * survives, and replaces a dead droid with debris. Damage arriving as a message becomes a record
 * and joins the same path.
 */
#include "game/enemies/DroidHealth.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/enemies/AI.h"
#include "game/enemies/DroidDestroyer.h"

namespace game {

DroidHealth::DroidHealth() { OnMessage("ApplyDamage", &DroidHealth::ApplyDamage); }

void DroidHealth::ApplyDamage(int amount) {
  DamageInfo damage(DamageType::Bullet, static_cast<float>(amount));
  // The message carries no hit point, so the droid's own position stands in.
  damage.point = transform().position();
  OnDamage(damage);
}

AI* DroidHealth::ai() {
  if (!_ai) _ai = gameObject().GetComponentInChildren<AI>(true);
  return _ai.get();
}

void DroidHealth::OnDamage(const DamageInfo& damage) {
  AI* brain = ai();
  if (!brain || !brain->IsReady()) return;
  Health::OnDamage(damage);
  // Read after the base call, which may have set it and already run OnDeath.
  if (!dead) brain->OnSpotted();
}

void DroidHealth::OnDeath() {
  eng::Log::Info("Droid destroyed: " + gameObject().name);
  eng::GameObject* wreck = world().Instantiate(debris.name, transform().position(), transform().rotation());
  DroidDestroyer* destroyer = wreck ? wreck->GetComponent<DroidDestroyer>() : nullptr;
  // Reached both when nothing was instantiated and when the wreck lacks the component; the droid
  // still disappears.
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
