#include "engine/desktop/BillboardPass.h"

#include <algorithm>

#include "engine/desktop/FogUniforms.h"
#include "engine/desktop/ShaderSources.h"

namespace eng::desktop {

BillboardPass::~BillboardPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool BillboardPass::Init(std::string& error) {
  if (!program_.Build(shaders::kParticleVertex, shaders::kParticleFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  for (GLuint location = 0; location < 2; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(Vec4),
                          reinterpret_cast<void*>(location * sizeof(Vec4)));
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  return true;
}

void BillboardPass::Draw(const RenderList& list, const CameraView& camera, RenderStats& stats) {
  if (list.billboards.empty()) return;
  // Far ones first, so that blending looks right where particles overlap.
  std::vector<const Billboard*> sorted;
  sorted.reserve(list.billboards.size());
  for (const Billboard& b : list.billboards) {
    if (b.layerBit & camera.cullingMask) sorted.push_back(&b);
  }
  if (sorted.empty()) return;
  std::sort(sorted.begin(), sorted.end(), [&](const Billboard* a, const Billboard* b) {
    return glm::distance(a->position, camera.position) > glm::distance(b->position, camera.position);
  });
  data_.clear();
  for (const Billboard* b : sorted) {
    data_.emplace_back(b->position, b->size);
    data_.push_back(b->color);
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(Vec4)), data_.data(), GL_STREAM_DRAW);

  const Mat4 cameraToWorld = glm::inverse(camera.view);
  program_.Use();
  program_.Set("uViewProjection", camera.projection * camera.view);
  program_.Set("uCameraRight", Vec3(cameraToWorld[0]));
  program_.Set("uCameraUp", Vec3(cameraToWorld[1]));
  program_.Set("uCameraPosition", camera.position);
  SetFogUniforms(program_, list.fog);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  const int count = static_cast<int>(sorted.size());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
  stats.instances += count;
  stats.triangles += 2 * count;
}

}  // namespace eng::desktop
