#pragma once
// Ground and walls of any shape: one of the simple scene meshes (a plane, a box, a height-field
// terrain, ...), or an arbitrary triangle mesh when `triangles` is set. Meant for static
// geometry or kinematic bodies: a triangle mesh on a dynamic body does not simulate well, so such
// a body is treated as kinematic (with a warning). Planes, quads and triangle meshes collide on
// both faces.

#include "engine/physics/Collider.h"

namespace eng {

class MeshCollider : public Collider {
 public:
  Mesh mesh = Mesh::Plane();
  std::shared_ptr<const TriangleMesh> triangles;  // overrides `mesh` when set

  ColliderShape shape() const override {
    ColliderShape s;
    s.kind = triangles ? ColliderShape::Kind::Triangles : ColliderShape::Kind::Mesh;
    s.center = center;
    s.mesh = mesh;
    s.triangles = triangles;
    return s;
  }
};

}  // namespace eng
