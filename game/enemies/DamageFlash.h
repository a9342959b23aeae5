#pragma once
// The damage flash of a body: one material shared by every mesh renderer below an object, whose
// "_DamageColor" alpha rises to 1 and falls back to 0 after a hit.

#include <memory>

#include "engine/core/Routine.h"

namespace eng {
class GameObject;
class Material;
}  // namespace eng

namespace game {

// An instance of the first mesh renderer's material below `root`, given to all of them; null when
// there is no mesh renderer.
std::shared_ptr<eng::Material> ShareOneMaterial(eng::GameObject& root);

// Rises at `speed` per second, then falls at half that.
eng::Routine DamageFlash(std::shared_ptr<eng::Material> material, float speed);

}  // namespace game
