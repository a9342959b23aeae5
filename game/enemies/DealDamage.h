#pragma once
// Hands a droid weapon's damage to what it hit: its IHealth when it has one; the hero, whose hit
// points take the message "ApplyDamage", gets the amount that way. True when something took it.

#include "game/enemies/DamageInfo.h"

namespace eng {
class GameObject;
}

namespace game {

bool DealDamage(eng::GameObject& target, const DamageInfo& damage);

}  // namespace game
