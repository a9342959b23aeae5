#pragma once
// A half-line in world space: ray casts, screen-point rays, aiming.

#include "engine/math/Math.h"

namespace eng {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length when built through the constructor

  Ray() = default;
  Ray(const Vec3& from, const Vec3& towards) : origin(from), direction(math::Normalized(towards)) {}

  // The point `distance` units along the ray.
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
