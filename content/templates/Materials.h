#pragma once
// Materials for our procedural models: a name and a flat colour. Each caller makes its own, once
// per world or per scene build, and shares it among the objects it builds.

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace content::templates {

inline std::shared_ptr<eng::Material> Coloured(const char* name, eng::Color color) {
  auto material = std::make_shared<eng::Material>(name);
  material->SetColor(color);
  return material;
}

}  // namespace content::templates
