#pragma once
// One mesh on the GPU (positions, normals, indices in a vertex array) drawn instanced: the
// per-instance attributes come from a shared instance buffer at an offset chosen per draw,
// because GL 3.3 has no base-instance draws.

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/desktop/RenderList.h"

namespace eng::desktop {

// The per-instance attributes, as the mesh shader reads them (locations 2 to 9).
struct MeshInstance {
  Mat4 model{1.0f};
  Vec4 color{1.0f};
  Vec4 tint{0.0f};
  Vec4 params{0.0f};  // x darken, y emission
  Vec4 pattern{0.0f}; // xy offset, zw scale (0: plain)
};

class GlMesh {
 public:
  GlMesh() = default;
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  ~GlMesh();

  void Upload(const MeshData& data);
  bool empty() const { return indexCount_ == 0; }
  int triangleCount() const { return indexCount_ / 3; }

  // Points the instance attributes at `buffer` from `byteOffset`, then draws `count` instances.
  void DrawInstanced(GLuint instanceBuffer, size_t byteOffset, int count) const;

 private:
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  int indexCount_ = 0;
};

}  // namespace eng::desktop
