#pragma once
// Comparisons for math tests: vectors component-wise, rotations by what they do to the axes (sharper
// than the engine's own tolerance and blind to the q / -q ambiguity).

#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glm {
inline std::ostream& operator<<(std::ostream& out, const vec3& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, const quat& q) {
  return out << "quat(w " << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
}
}  // namespace glm

namespace eng::test {

inline testing::AssertionResult VecNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
  if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is not " << expected;
}

inline testing::AssertionResult SameRotation(const Quat& actual, const Quat& expected, float tolerance = 1e-5f) {
  const Vec3 axes[] = {math::kRight, math::kUp, math::kForward};
  for (const Vec3& axis : axes) {
    if (glm::length(actual * axis - expected * axis) > tolerance) {
      return testing::AssertionFailure() << actual << " is not " << expected << " (turns " << axis << " to "
                                         << actual * axis << " instead of " << expected * axis << ")";
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace eng::test
