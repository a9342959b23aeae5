/*
 * Lets a weapon damage an object unless its tag is in IgnoreTag.
 */
#include "game/weapons/BaseWeapon.h"

namespace game::weapons {

bool BaseWeapon::DoDamageCheck(const eng::GameObject& gob) const {
  for (const std::string& ignored : IgnoreTag) {
    if (gob.tag == ignored) return false;
  }
  return true;
}

}  // namespace game::weapons
