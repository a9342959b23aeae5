/*
 * Turns the frame's billboard list into one instanced draw for a camera. Init builds the shader
 * and the per-instance vertex layout, and has to succeed before Draw is used. Draw filters by
 * culling mask, sorts, trims to the budget, uploads and draws, reusing its vectors between calls.
 */
#include "engine/desktop/BillboardPass.h"

#include <algorithm>

#include "engine/desktop/FogUniforms.h"
#include "engine/desktop/ShaderSources.h"

namespace eng::desktop {

bool BillboardPass::Init(std::string& error) {
  if (!program_.Build(shaders::kParticleVertex, shaders::kParticleFragment, error)) return false;
  stream_.Create();
  for (GLuint location = 0; location < 2; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(Vec4),
                          reinterpret_cast<void*>(location * sizeof(Vec4)));
    // Both attributes advance once per instance, so the four corners of a quad share one centre,
    // size and colour.
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  return true;
}

void BillboardPass::Draw(const RenderList& list, const CameraView& camera, RenderStats& stats) {
  if (list.billboards.empty()) return;
  // Far ones first, so that blending looks right where particles overlap.
  std::vector<const Billboard*>& sorted = sorted_;
  sorted.clear();
  for (const Billboard& b : list.billboards) {
    if (b.layerBit & camera.cullingMask) sorted.push_back(&b);
  }
  if (sorted.empty()) return;
  std::sort(sorted.begin(), sorted.end(), [&](const Billboard* a, const Billboard* b) {
    return glm::distance(a->position, camera.position) > glm::distance(b->position, camera.position);
  });
  // Past the quality's budget the farthest particles go first: they are the smallest on screen.
  const int budget = list.quality.particleBudget;
  // The list runs from far to near, so the excess is cut from its front: with five particles and a
  // budget of three, the first two go. A budget of zero or less means no limit.
  if (budget > 0 && static_cast<int>(sorted.size()) > budget) sorted.erase(sorted.begin(), sorted.end() - budget);
  data_.clear();
  for (const Billboard* b : sorted) {
    data_.emplace_back(b->position, b->size);
    data_.push_back(b->color);
  }
  stream_.Fill(data_);

  const Mat4 cameraToWorld = glm::inverse(camera.view);
  program_.Use();
  program_.Set("uViewProjection", camera.projection * camera.view);
  // The first two columns of the camera-to-world matrix are the camera's right and up axes in
  // world space.
  program_.Set("uCameraRight", Vec3(cameraToWorld[0]));
  program_.Set("uCameraUp", Vec3(cameraToWorld[1]));
  program_.Set("uCameraPosition", camera.position);
  SetFogUniforms(program_, list.fog);
  const BlendedDrawState blended;
  stream_.Bind();
  const int count = static_cast<int>(sorted.size());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  ++stats.drawCalls;
  stats.instances += count;
  stats.triangles += 2 * count;
}

}  // namespace eng::desktop
