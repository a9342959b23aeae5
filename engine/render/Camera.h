#pragma once
// A camera: what part of the screen it draws to and how it projects the world.
//
// Conventions: camera space has x right, y up and z forward (left-handed), like the world.
// Screen points are in pixels with the origin at the bottom-left of the screen; their z is the
// distance in front of the camera along its forward axis. Viewport points are 0..1 across the
// camera's own rectangle. Screen size comes from the world's Application.
//
// The main camera is the first enabled camera, on an active object tagged "MainCamera", in the
// order the cameras were enabled.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/Color.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static Camera* main(World& world);
  // Enabled cameras on active objects, drawn in ascending `depth` (ties in enabling order).
  static std::vector<Camera*> allCameras(World& world);
  // The same into a list the caller keeps, so that a frame's drawing allocates nothing.
  static void allCameras(World& world, std::vector<Camera*>& out);

  float fieldOfView = 60.0f;     // vertical, degrees (perspective)
  float nearClipPlane = 0.3f;    // scene units
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f; // half the view height in scene units (orthographic)
  Rect rect{0, 0, 1, 1};         // viewport on the screen, fractions 0..1
  float depth = 0.0f;            // larger depths draw later (on top)
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // SolidColor clear
  uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
  std::string targetTexture;     // name of a render texture; empty draws to the screen
  // A passing jolt of the view (screen shake), applied only where the view is drawn from: the
  // transform stays as the rig placed it, so a rig that reads it back never drifts, and aiming
  // and controls do not shake. Camera space (scene units) and degrees of roll; default none.
  Vec3 shakeOffset{0.0f};
  float shakeRollDegrees = 0;

  // ---- screen geometry ----
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  float aspect() const;

  // ---- matrices (for the drawing backend) ----
  // World to camera space (the camera's pose without scale, with its shake, inverted).
  Mat4 worldToCameraMatrix() const;
  // Camera space to OpenGL clip space (depth -1..1, w = camera z).
  Mat4 projectionMatrix() const;

  // ---- conversions ----
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  // A ray from the near plane through a screen point (its z is ignored).
  Ray ScreenPointToRay(const Vec3& screen) const;
  Ray ScreenPointToRay(const Vec2& screen) const { return ScreenPointToRay(Vec3(screen, 0.0f)); }
  Ray ViewportPointToRay(const Vec3& viewport) const;

 private:
  // Half extents of the view at distance 1 (perspective) or in all (orthographic).
  Vec2 HalfExtentsAt(float distance) const;
  // Viewport (0..1) x/y and a distance to a point in camera space.
  Vec3 ViewportToCamera(const Vec3& viewport) const;
};

}  // namespace eng
