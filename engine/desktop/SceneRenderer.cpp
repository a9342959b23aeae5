/*
 * Runs the drawing passes over one render list for each camera in turn, handing the shadow pass's
 * uniforms to both mesh draws. Viewport and scissor confine a camera to its own rectangle, so
 * several can share a framebuffer. The free functions build view and projection matrices for GL's
 * clip depth of -1 to 1.
 */
#include "engine/desktop/SceneRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng::desktop {

bool SceneRenderer::Init(std::string& error) {
  return sky_.Init(error) && shadows_.Init(error) && meshes_.Init(error) && lines_.Init(error) && billboards_.Init(error);
}

void SceneRenderer::Render(const RenderList& list, const std::vector<CameraView>& cameras, RenderStats& stats) {
  for (const CameraView& camera : cameras) {
    const PixelRect& r = camera.viewport;
    if (r.width <= 0 || r.height <= 0) continue;
    // Radar and overlay cameras (no sky) show the scene flat; only views of the world get shadows.
    if (camera.drawSky && !camera.clearDepthOnly) shadows_.Render(list, camera, meshes_, stats);
    else shadows_.Disable(list);
    glViewport(r.x, r.y, r.width, r.height);
    // glClear ignores the viewport but obeys the scissor: without it a small camera's clear would
    // wipe the whole framebuffer.
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
    // glClear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    if (camera.clearDepthOnly || camera.drawSky) {
      glClear(GL_DEPTH_BUFFER_BIT);
    } else {
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    meshes_.DrawOpaque(list, camera, shadows_.uniforms(), stats);
    if (camera.drawSky && !camera.clearDepthOnly) sky_.Draw(list.sky, list.lighting, camera, stats);
    lines_.Draw(list, camera, stats);
    meshes_.DrawTransparent(list, camera, shadows_.uniforms(), stats);
    billboards_.Draw(list, camera, stats);
    glDisable(GL_SCISSOR_TEST);
  }
  // This counts calls, not frames: with two texture cameras a frame makes three calls, so the
  // cleanup comes every 100 frames.
  if (++framesSinceCleanup_ >= 300) {
    meshes_.DropUnusedCustomMeshes();
    framesSinceCleanup_ = 0;
  }
}

Mat4 CameraViewMatrix(const Vec3& position, const Quat& rotation) {
  return glm::inverse(glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation));
}

Mat4 PerspectiveProjection(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
  return glm::perspectiveLH_NO(glm::radians(verticalFovDegrees), aspect, nearPlane, farPlane);
}

Mat4 OrthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane) {
  const float halfWidth = halfHeight * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

}  // namespace eng::desktop
