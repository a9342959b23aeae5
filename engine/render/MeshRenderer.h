#pragma once
// Draws one of the simple meshes (Mesh.h) with the renderer's material.

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(Mesh shape) : mesh(std::move(shape)) {}

  Mesh mesh;
};

}  // namespace eng
