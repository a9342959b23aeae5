/*
 * Takes each positive hit off a part's health, flashes its material and, at zero, disables the
 * part and reports its death upwards, ahead of the damage message for the same hit.
 */
#include "game/enemies/ComponentHealth.h"

#include "engine/core/GameObject.h"
#include "game/enemies/DamageFlash.h"

namespace game {

void ComponentHealth::Awake() {
  if (useMaterial) material_ = ShareOneMaterial(gameObject());
}

void ComponentHealth::OnDamage(const DamageInfo& damage) {
  if (damage.amount <= 0) return;
  health -= damage.amount;
  if (material_) {
    // Two flashes running together would both write the same colour, so the old one is stopped
    // first.
    StopCoroutine(flash_);
    flash_ = StartCoroutine(DamageFlash(material_, damageUpdateSpeed_));
  }
  if (health <= 0) {
    health = 0;
    SetEnabled(false);
    gameObject().SendMessageUpwards("OnComponentDeath");
  }
  if (damage.type != DamageType::Explosion) gameObject().SendMessageUpwards("OnComponentDamage", damage);
}

}  // namespace game
