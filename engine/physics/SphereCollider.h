#pragma once
// A sphere collider. Under a non-uniform scale the radius grows with the largest axis.

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // local units

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
  }
};

}  // namespace eng
