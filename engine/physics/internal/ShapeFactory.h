#pragma once
// Builds the Bullet shape of a collider from its description and its object's world scale.
// Internal to engine/physics.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include "engine/physics/ColliderShape.h"

namespace eng::physics {

struct BuiltShape {
  // Declared before `shape`, so the shape goes first: it points into these.
  std::unique_ptr<btStridingMeshInterface> meshData;
  std::vector<float> heights;
  std::unique_ptr<btCollisionShape> shape;
  // Where the shape's origin sits in the object's local frame, already scaled (the collider's
  // centre plus whatever the shape type needs, such as half a height field's height).
  Vec3 offset{0.0f};
  bool concave = false;  // triangle meshes and height fields: static or kinematic only
};

// Never fails: a degenerate description gives a tiny shape and a log line.
BuiltShape BuildShape(const ColliderShape& desc, const Vec3& lossyScale, bool controller);

}  // namespace eng::physics
