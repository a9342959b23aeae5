/*
 * Holds one mesh on the GPU and draws many copies of it in a single call. Upload stores vertices
 * and indices and marks which attributes advance per instance; DrawInstanced then points those at
 * the caller's buffer. Upload must come first, and the GL context must be current for both and for
 * the destructor.
 */
#include "engine/desktop/GlMesh.h"

#include <vector>

namespace eng::desktop {

GlMesh::~GlMesh() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
}

// May be called again: the buffer names are kept and their contents replaced.
void GlMesh::Upload(const MeshData& data) {
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
  }
  std::vector<float> interleaved;
  interleaved.reserve(data.positions.size() * 6);
  for (size_t i = 0; i < data.positions.size(); ++i) {
    const Vec3& p = data.positions[i];
    // Vertices without a normal get straight up, so a short normal list is never read past its
    // end.
    const Vec3 n = i < data.normals.size() ? data.normals[i] : math::kUp;
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Each vertex is six floats, 24 bytes: position at byte 0, normal at byte 12.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  // The vertex array remembers this index binding, so it must be bound here and drawing need not
  // bind it again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // Locations 2 to 9 step once per instance, not per vertex; their pointers are set at draw time.
  for (GLuint location = 2; location <= 9; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  indexCount_ = static_cast<int>(data.indices.size());
}

void GlMesh::DrawInstanced(GLuint instanceBuffer, size_t byteOffset, int count) const {
  if (empty() || count <= 0) return;
  glBindVertexArray(vao_);
  // The pointer calls below capture whichever array buffer is bound, so this must precede them.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  constexpr GLsizei stride = sizeof(MeshInstance);
  // The first four Vec4s of an instance fill locations 2 to 5, at bytes 0, 16, 32 and 48 from its
  // start. byteOffset lets several batches share one buffer.
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(byteOffset + column * sizeof(Vec4)));
  }
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(byteOffset + offsetof(MeshInstance, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(byteOffset + offsetof(MeshInstance, tint)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(byteOffset + offsetof(MeshInstance, params)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(byteOffset + offsetof(MeshInstance, pattern)));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
  glBindVertexArray(0);
}

}  // namespace eng::desktop
