#include "game/enemies/DealDamage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/shared/CombatEvents.h"
#include "game/shared/IHealth.h"
#include "game/shared/Messages.h"
#include "game/shared/Tags.h"

namespace game {

bool DealDamage(eng::GameObject& target, const DamageInfo& damage) {
  if (IHealth* health = target.GetComponent<IHealth>()) {
    health->OnDamage(damage);
    return true;
  }
  eng::GameObject* hero = nullptr;
  // The walk goes on to the root, so the topmost Player-tagged ancestor gets the message.
  for (eng::Transform* t = &target.transform(); t; t = t->parent()) {
    if (t->gameObject().CompareTag(tags::Player)) hero = &t->gameObject();
  }
  if (!hero) return false;
  // Rounded to whole points: 2.5 becomes 3, 0.4 becomes 0.
  return hero->SendMessage(messages::ApplyDamage, static_cast<int>(std::lround(damage.amount)));
}

bool DealDamage(eng::GameObject& target, const DamageInfo& damage, const eng::Vec3& from) {
  const combat::DamageSourceScope source(from, false);  // droid weapons are never the hero's
  return DealDamage(target, damage);
}

}  // namespace game
