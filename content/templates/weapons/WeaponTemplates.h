#pragma once
// The weapon set's templates, built from the weapon table: each weapon's projectile
// ("<weapon>Round"), the muzzle flash, the casing, the hit spark and the explosion, with pools
// for all of them; and the launchers a hero carries.

#include "content/builder/ObjectBuilder.h"
#include "engine/math/Math.h"

namespace eng {
class World;
}

namespace content::templates {

// The layer projectiles fly on; they never collide with one another.
inline constexpr int kProjectileLayer = 8;

void RegisterWeaponTemplates(eng::World& world);
// Gives `hero` a child "Weapons" with a WeaponController and one launcher per weapon row.
// `crosshairRest`: where the crosshair rests on the screen without the mouse (fractions), so that
// its line of sight runs ahead of the hero from that hero's camera.
void AttachWeaponSet(ObjectBuilder& hero, eng::Vec2 crosshairRest = {0.5f, 0.5f});

}  // namespace content::templates
