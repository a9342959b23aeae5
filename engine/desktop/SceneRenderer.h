#pragma once
// Draws a RenderList through each camera into the current framebuffer: per camera the sun's
// shadow cascades (cameras that show the sky), a clear, opaque meshes (near ones first), the sky where they left gaps, line ribbons, transparent
// meshes (far ones first), then particles.

#include <string>
#include <vector>

#include "engine/desktop/BillboardPass.h"
#include "engine/desktop/LinePass.h"
#include "engine/desktop/MeshPass.h"
#include "engine/desktop/ShadowPass.h"
#include "engine/desktop/SkyPass.h"

namespace eng::desktop {

class SceneRenderer {
 public:
  // Needs a current GL 3.3 context. False with `error` set if a shader does not build.
  bool Init(std::string& error);
  // Cameras draw in the order given (later ones over earlier ones).
  void Render(const RenderList& list, const std::vector<CameraView>& cameras, RenderStats& stats);

 private:
  SkyPass sky_;
  ShadowPass shadows_;
  MeshPass meshes_;
  LinePass lines_;
  BillboardPass billboards_;
  int framesSinceCleanup_ = 0;
};

// Camera matrices in the engine's left-handed frame (camera looks down +z).
Mat4 CameraViewMatrix(const Vec3& position, const Quat& rotation);
Mat4 PerspectiveProjection(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
Mat4 OrthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane);

}  // namespace eng::desktop
