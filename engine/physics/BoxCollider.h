#pragma once
// A box collider, `size` in local units, centred on `center`.

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  Vec3 size{1.0f};

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
  }
};

}  // namespace eng
