/*
 * Direct hits through OnDamage and part hits through OnComponentDamage meet in ApplyDamage, which
 * lowers health, drives animation and flash, and calls OnDeath. The enabled state doubles as the
 * regeneration switch: Awake clears it, a survived hit sets it when regenerateSpeed is positive,
 * and OnEnable then starts Regenerate, which clears it at full health.
 */
#include "game/enemies/Health.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/enemies/ComponentHealth.h"
#include "game/enemies/DamageFlash.h"
#include "game/shared/CombatEvents.h"

namespace game {

Health::Health() {
  OnMessage("OnComponentDamage", [this](const eng::MessageArg& arg) {
    // The pointer form of any_cast yields null for another payload type, so such messages are
    // ignored.
    if (const DamageInfo* damage = std::any_cast<DamageInfo>(&arg)) OnComponentDamage(*damage);
  });
}

void Health::Awake() {
  animator_ = gameObject().GetComponent<eng::Animator>();
  SetEnabled(false);  // enabled again only to regenerate
  if (useMaterial) material_ = ShareOneMaterial(gameObject());
  componentBased_ = gameObject().GetComponentInChildren<ComponentHealth>(true) != nullptr;
}

void Health::OnEnable() {
  if (regenerateSpeed > 0) StartCoroutine(Regenerate());
  OnEnableComponent();
}

void Health::OnDamage(const DamageInfo& damage) {
  // With a ComponentHealth below, direct hits don't count; damage arrives through the parts'
  // message.
  if (invincible || dead || damage.amount <= 0 || componentBased_) return;
  ApplyDamage(damage);
}

// A part forwards its hits here. A dead body ignores them: it has died once and made its debris.
void Health::OnComponentDamage(const DamageInfo& damage) {
  if (dead) return;
  ApplyDamage(damage);
}

void Health::ApplyDamage(const DamageInfo& damage) {
  health -= damage.amount;
  lastDamageTime_ = time().time;
  if (eng::Animator* a = animator_.get()) {
    const eng::Vec3 d = transform().InverseTransformDirection(damage.direction);
    // Local x and z feed the two parameters; the height component is dropped.
    a->SetFloat("damageDirX", d.x);
    a->SetFloat("damageDirY", d.z);
    a->SetTrigger("damage");
  }
  if (material_) {
    // Two flashes at once would both write the shared material.
    StopCoroutine(flash_);
    flash_ = StartCoroutine(DamageFlash(material_, damageUpdateSpeed_));
  }
  if (regenerateSpeed > 0) SetEnabled(true);
  if (health <= 0) {
    health = 0;
    dead = true;
    SetEnabled(false);
  }
  // `dead` is already set here, so a hit arriving during the report or OnDeath is refused.
  combat::ReportEnemyHitIfByHero(transform().position(), dead);
  if (dead) OnDeath();
}

eng::Routine Health::Regenerate() {
  while (enabled()) {
    // A hit at 10 s holds healing back until a check after 13 s; each later pass, about a second
    // apart, adds regenerateSpeed.
    if (time().time - lastDamageTime_ > 3.0f) {
      health += regenerateSpeed;
      co_await eng::NextFrame{};
      if (health >= maxHealth) {
        health = maxHealth;
        SetEnabled(false);
      }
    }
    co_await eng::WaitForSeconds(1.0f);
  }
}

}  // namespace game
