/*
 * Draws the sky as a single triangle without vertex data, after the opaque meshes, so that the
 * depth test limits it to pixels they left free. Init must succeed before Draw.
 */
#include "engine/desktop/SkyPass.h"

#include "engine/desktop/ShaderSources.h"

#include <algorithm>

namespace eng::desktop {

SkyPass::~SkyPass() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool SkyPass::Init(std::string& error) {
  if (!program_.Build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
  glGenVertexArrays(1, &emptyVao_);
  return true;
}

void SkyPass::Draw(const SkySettings& sky, const Lighting& light, const CameraView& camera, RenderStats& stats) {
  program_.Use();
  program_.Set("uInverseViewProjection", glm::inverse(camera.projection * camera.view));
  program_.Set("uCameraPosition", camera.position);
  program_.Set("uZenith", sky.zenith);
  program_.Set("uHorizon", sky.horizon);
  program_.Set("uGround", sky.ground);
  program_.Set("uHaze", sky.haze);
  program_.Set("uHazeStrength", sky.hazeStrength);
  program_.Set("uSunDirection", glm::normalize(light.sunDirection));
  // Intensity can dim the colour but not boost it: 0.4 scales it by 0.4, while 3 counts as 1.
  program_.Set("uSunColor", light.sunColor * std::min(light.sunIntensity, 1.0f));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);  // the cleared depth (1) is where nothing opaque was drawn
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Puts back the depth function and depth writes for later passes; blending and face culling stay
  // off, so a pass that needs them has to enable them.
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
  ++stats.triangles;
}

}  // namespace eng::desktop
