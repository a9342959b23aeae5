#pragma once
// A capsule collider along one local axis; `height` is the total length, caps included (a height
// below twice the radius gives a sphere).

#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // local units
  float height = 2.0f;  // local units
  int direction = 1;    // 0 x, 1 y, 2 z

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
};

}  // namespace eng
