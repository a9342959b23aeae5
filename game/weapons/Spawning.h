#pragma once
// How the weapon set creates and removes what it fires: projectiles, flashes, casings, effects.
// Templates named in a pool (ProjectilePool) are reused instead of rebuilt; everything else is
// built from its template and destroyed as usual.

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Math.h"

namespace game::weapons {

// A fresh copy of `recipe` at the pose, or null (with an error line) when the template is unknown.
eng::GameObject* Spawn(const eng::TemplateRef& recipe, const eng::Vec3& position, const eng::Quat& rotation,
                       eng::Transform* parent = nullptr);
// Removes `object` after `delay` seconds of scaled time (returns it to its pool if it has one).
void Despawn(eng::GameObject& object, float delay = 0);

}  // namespace game::weapons
