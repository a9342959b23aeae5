/*
 * Keeps the RenderWorld's list in step with the light, adding it on enable and removing it on
 * disable.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"

namespace eng {

void Light::OnEnable() { world().system<RenderWorld>().Add(*this); }
void Light::OnDisable() { world().system<RenderWorld>().Remove(*this); }

}  // namespace eng
