/*
 * Tests the centre distance first, then up to three directions from the eye, stopping at the first
 * one inside the cone.
 */
#include "game/enemies/Sight.h"

#include "engine/core/Transform.h"

namespace game {

bool Sight::IsVisible(const eng::Bounds& bounds, const eng::Transform& eye, float fov, float near, float far) {
  return IsVisible(bounds, eye.position(), eye.forward(), fov, near, far);
}

bool Sight::IsVisible(const eng::Bounds& bounds, const eng::Vec3& p, const eng::Vec3& f, float fov, float near,
                      float far) {
  const eng::Vec3 c = bounds.center;
  const float squared = eng::math::SqrMagnitude(c - p);
  if (squared > far * far || squared < near * near) return false;
  const float half = fov * 0.5f;
  if (eng::math::Angle(f, c - p) < half) return true;
  // A tall target can count while its centre does not: with a fov of 60 the half angle is 30, so a
  // centre at 35 degrees fails but a top at 28 passes.
  const eng::Vec3 top(c.x, bounds.max().y, c.z);
  if (eng::math::Angle(f, top - p) < half) return true;
  const eng::Vec3 bottom(c.x, bounds.min().y, c.z);
  return eng::math::Angle(f, bottom - p) < half;
}

}  // namespace game
