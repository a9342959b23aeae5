#pragma once
// The droids' materials and their burning debris: materials carry the damage, burn and fade
// properties the renderer draws, and a debris copies the droid's part names so that it takes the
// dead droid's pose part by part.

#include <memory>

#include "content/builder/ObjectBuilder.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace eng {
class AnimatorController;
}

namespace content::templates {

// A flat colour with "_DamageColor" (clear), "_BurnLevel" 0 and "_Visibility" 1.
std::shared_ptr<eng::Material> DroidMaterial(const char* name, eng::Color color);

// A brain animator that powers up and down in `seconds`: bool "active", states "Inactive"
// (the default) and "Active" on the base layer.
std::shared_ptr<const eng::AnimatorController> BrainController(const char* name, float seconds);

// Fire and smoke children for a debris, returned as (effect, burnEffect).
std::pair<eng::GameObject*, eng::GameObject*> BurnEffects(ObjectBuilder& debris);

}  // namespace content::templates
