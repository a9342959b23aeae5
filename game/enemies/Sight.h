#pragma once
// The cone-and-range test shared by the droid's sight and by its weapons' range test.

#include "engine/physics/Bounds.h"

namespace eng {
class Transform;
}

namespace game {

struct Sight {
  // Whether `bounds` lies within [near, far] of the transform (squared distances to the bounds'
  // centre, both ends included) and its centre, top or bottom is inside the cone of `fov` degrees
  // around the transform's forward (the half angle itself is outside).
  static bool IsVisible(const eng::Bounds& bounds, const eng::Transform& eye, float fov, float near, float far);
  // The same from an eye position and forward direction.
  static bool IsVisible(const eng::Bounds& bounds, const eng::Vec3& position, const eng::Vec3& forward, float fov,
                        float near, float far);
};

}  // namespace game
