/*
 * Registers enabled cameras with the world's RenderWorld and converts points between world,
 * viewport and screen space. Viewport coordinates run from 0 to 1 across the camera's rectangle,
 * with z as the distance along the view axis, and are the middle step of the world-to-screen
 * conversions both ways. HalfExtentsAt holds the lens geometry that these conversions share. The
 * matrices are left-handed with clip depth from -1 to 1, and are computed afresh on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/StableSortInPlace.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"

namespace eng {

void Camera::OnEnable() { world().system<RenderWorld>().Add(*this); }
void Camera::OnDisable() { world().system<RenderWorld>().Remove(*this); }

// Only enabled cameras are in the list. With several tagged ones the first in the list wins,
// whatever their depth; null when there is no render world or no tagged camera.
Camera* Camera::main(World& world) {
  const RenderWorld* render = world.findSystem<RenderWorld>();
  if (!render) return nullptr;
  for (Camera* camera : render->cameras()) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras(World& world) {
  std::vector<Camera*> out;
  allCameras(world, out);
  return out;
}

void Camera::allCameras(World& world, std::vector<Camera*>& out) {
  // Cleared before the early return, so a reused vector never keeps cameras from an earlier call.
  out.clear();
  const RenderWorld* render = world.findSystem<RenderWorld>();
  if (!render) return;
  out.assign(render->cameras().begin(), render->cameras().end());
  // Lowest depth first; cameras of equal depth keep their order in the render world's list.
  StableSortInPlace(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

Rect Camera::pixelRect() const {
  const Application& app = world().app();
  const float w = static_cast<float>(app.screenWidth);
  const float h = static_cast<float>(app.screenHeight);
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A rectangle without height counts as square, which avoids a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

// The inverse of the camera's pose with scale fixed at 1, so scaling the object does not distort
// the view. Shake enters here alone: the point and ray conversions below use the plain transform.
Mat4 Camera::worldToCameraMatrix() const {
  const Quat rotation = transform().rotation();
  if (shakeOffset == Vec3(0.0f) && shakeRollDegrees == 0) {
    return glm::inverse(math::TRS(transform().position(), rotation, Vec3(1.0f)));
  }
  // The offset is along the camera's own axes, and the roll, multiplied on the right, turns about
  // its own view axis.
  const Vec3 position = transform().position() + rotation * shakeOffset;
  const Quat rolled = rotation * math::Euler(0, 0, shakeRollDegrees);
  return glm::inverse(math::TRS(position, rolled, Vec3(1.0f)));
}

Mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vec2 Camera::HalfExtentsAt(float distance) const {
  if (orthographic) return {orthographicSize * aspect(), orthographicSize};
  // The field of view is the vertical angle: at 90 degrees and distance 10 the half height is 10,
  // and the aspect ratio widens it sideways.
  const float halfHeight = std::tan(fieldOfView * 0.5f * math::kDeg2Rad) * distance;
  return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec3 local = math::Inverse(transform().rotation()) * (world - transform().position());
  // A point in the camera's own plane has no projection; keep it finite and far off-screen.
  const float z = orthographic ? 1.0f : (std::fabs(local.z) > 1e-6f ? local.z : 1e-6f);
  const Vec2 half = HalfExtentsAt(z);
  // Returns the true depth, even where a substitute was divided by. In perspective a point behind
  // the camera has negative extents and so comes out mirrored; callers must check that z is
  // positive. At 90 degrees and aspect 1, a local (5, 0, 10) gives x = 0.75.
  return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

// Undoes the projection: x = 0.75 at distance 10 with a half width of 10 gives back 5. In
// perspective z must carry the wanted distance, since at 0 every point falls on the camera itself.
Vec3 Camera::ViewportToCamera(const Vec3& viewport) const {
  const Vec2 half = HalfExtentsAt(viewport.z);
  return {(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  return transform().position() + transform().rotation() * ViewportToCamera(viewport);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  const Rect r = pixelRect();
  // An empty rectangle maps to 0 instead of dividing by zero.
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
          screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Starts on the near plane and ignores the given z. Orthographic rays are all parallel;
// perspective ones spread from the camera's position, so `nearClipPlane` must not be 0 there or
// the direction would vanish.
Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
  const Vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace eng
