#pragma once
// The geometry of a collider, in the collider object's local space (before its scale), as the
// physics world builds it. Each collider type fills one from its own fields.

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace eng {

// An arbitrary triangle mesh for static ground and walls, in local units.
struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
};

struct ColliderShape {
  enum class Kind : uint8_t { Box, Sphere, Capsule, Mesh, Triangles };

  Kind kind = Kind::Box;
  Vec3 center{0.0f};    // offset from the object's origin
  Vec3 size{1.0f};      // Box: full size on each axis
  float radius = 0.5f;  // Sphere, Capsule
  float height = 2.0f;  // Capsule: total height, caps included
  int direction = 1;    // Capsule axis: 0 x, 1 y, 2 z
  Mesh mesh;            // Mesh: one of the simple scene meshes (box, plane, quad, height field, ...)
  std::shared_ptr<const TriangleMesh> triangles;  // Triangles

  friend bool operator==(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.direction == b.direction && a.mesh.shape == b.mesh.shape &&
           a.mesh.size == b.mesh.size && a.mesh.center == b.mesh.center && a.mesh.heightField == b.mesh.heightField &&
           a.triangles == b.triangles;
  }
};

}  // namespace eng
