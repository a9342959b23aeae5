/*
 * Lists the renderer in the world's RenderWorld while it is enabled, and keeps one material
 * pointer with a flag telling whether the material is its own clone.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace eng {

Renderer::~Renderer() = default;

void Renderer::OnEnable() { world().system<RenderWorld>().Add(*this); }
void Renderer::OnDisable() { world().system<RenderWorld>().Remove(*this); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsInstance_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  if (!ownsInstance_) {
    // sharedMaterial() reads the same pointer, so from here on it returns the clone as well.
    material_ = material_ ? material_->Clone() : std::make_shared<Material>();
    ownsInstance_ = true;
  }
  return material_;
}

}  // namespace eng
