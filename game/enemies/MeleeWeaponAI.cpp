#include "game/enemies/MeleeWeaponAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/DealDamage.h"
#include "game/shared/IHealth.h"

namespace game {

bool MeleeWeaponAI::IsInRange(eng::Transform& target) {
  if (eng::math::Distance(aim().position(), target.position()) > rangeMax()) {
    // With an interval of 1 this stores -1, and any time above 0 passes the check in Fire.
    lastDamage_ = -damageInterval;  // the next blow lands at once
    return false;
  }
  IHealth* health = target.gameObject().GetComponentInChildren<IHealth>();
  // IHealth has no path to its object, hence the cast; a target without one counts only if tagged
  // Player.
  health_ = health ? &dynamic_cast<eng::Component*>(health)->gameObject() : (target.gameObject().CompareTag("Player") ? &target.gameObject() : nullptr);
  return static_cast<bool>(health_);
}

void MeleeWeaponAI::Fire() {
  WeaponAI::Fire();
  eng::GameObject* target = health_.get();
  const float now = time().time;
  if (!target || now <= lastDamage_ + damageInterval) return;
  DealDamage(*target, DamageInfo(DamageType::Melee, damage, aim().position()), transform().position());
  lastDamage_ = now;
}

}  // namespace game
