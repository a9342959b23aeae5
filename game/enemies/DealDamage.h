#pragma once
// Hands a droid weapon's damage to what it hit: its IHealth when it has one; the hero, whose hit
// points take the message "ApplyDamage", gets the amount that way. True when something took it.
// Given `from`, the dealer's world position, the receivers know where the damage came from (the
// hero's HUD points there).

#include "game/shared/DamageInfo.h"

namespace eng {
class GameObject;
}

namespace game {

bool DealDamage(eng::GameObject& target, const DamageInfo& damage);
bool DealDamage(eng::GameObject& target, const DamageInfo& damage, const eng::Vec3& from);

}  // namespace game
