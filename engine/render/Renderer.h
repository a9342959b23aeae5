#pragma once
// Base of everything drawn with a material (mesh and line renderers). Enabled renderers on active
// objects are listed in the RenderWorld for the drawing backend.
//
// Materials: `sharedMaterial()` is the material the renderer was given, possibly used by many
// objects; `material()` returns this renderer's own instance, cloned from the shared one on first
// access, so changes to it reach no other object. Giving the renderer a new shared material ends
// the instance (the next `material()` clones the new one).

#include <memory>

#include "engine/core/Component.h"

namespace eng {

class Material;

class Renderer : public Component {
 public:
  ~Renderer() override;

  void OnEnable() override;
  void OnDisable() override;

  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Never null: a renderer without a material gets a default one.
  const std::shared_ptr<Material>& material();
  // True once `material()` has made this renderer's own copy.
  bool hasMaterialInstance() const { return ownsInstance_; }

  bool castShadows = true;
  bool receiveShadows = true;

 private:
  std::shared_ptr<Material> material_;
  bool ownsInstance_ = false;
};

}  // namespace eng
