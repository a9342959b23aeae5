#pragma once
// The weapon set's templates, built from the weapon table: each weapon's projectile
// ("<weapon>Round"), the muzzle flash, the casing, the hit spark and the explosion, with pools
// for all of them; and the launchers a hero carries.

#include "content/builder/ObjectBuilder.h"

namespace eng {
class World;
}

namespace content::templates {

// The layer projectiles fly on; they never collide with one another.
inline constexpr int kProjectileLayer = 8;

void RegisterWeaponTemplates(eng::World& world);
// Gives `hero` a child "Weapons" with a WeaponController and one launcher per weapon row.
void AttachWeaponSet(ObjectBuilder& hero);

}  // namespace content::templates
