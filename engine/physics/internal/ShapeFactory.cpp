/*
 * Turns a collider description and its world scale into one owned Bullet shape, with an offset and
 * a flag for concave ones. BuildShape scales the description and hands it to the builder for its
 * kind; mesh descriptions pass through FromMesh, which picks a primitive, a triangle mesh or a
 * height field. The convex builders drop the sign of the scale and put a floor under radii and
 * half extents, while offsets keep the sign. Offsets add up in order: what the builder set, then
 * the mesh centre, then the collider's own centre.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/internal/BulletConvert.h"
#include "engine/services/Log.h"

namespace eng::physics {

namespace {

constexpr float kSmallest = 1e-4f;   // metres: shapes never shrink below this
constexpr float kBoxMargin = 0.04f;  // Bullet's usual convex margin

// Takes full edge lengths, while Bullet wants half extents. A mirrored (negative) scale gives the
// same box, and a zero edge becomes a half extent of 1e-4.
BuiltShape Box(const Vec3& fullSize) {
  const Vec3 half = glm::max(glm::abs(fullSize) * 0.5f, Vec3(kSmallest));
  BuiltShape out;
  // Bullet counts the margin inside these half extents, so changing it below leaves the outer size
  // alone. Edges of 0.02 give a half extent of 0.01 and a margin of 0.005; from a smallest half
  // extent of 0.08 upwards the margin is the full 0.04.
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // A margin wider than half the box would turn it inside out.
  box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
  out.shape = std::move(box);
  return out;
}

BuiltShape Sphere(float radius) {
  BuiltShape out;
  out.shape = std::make_unique<btSphereShape>(std::max(radius, kSmallest));
  return out;
}

// A capsule along `axis` with total length `height`.
BuiltShape Capsule(float radius, float height, int axis) {
  radius = std::max(radius, kSmallest);
  // Bullet takes only the straight part between the two caps. Radius 0.5 and height 2 leave 1;
  // height 0.6 would leave -0.4, so it becomes 0 and the capsule is a ball of diameter 1, taller
  // than asked.
  const float cylinder = std::max(0.0f, height - 2.0f * radius);
  BuiltShape out;
  if (axis == 0)
    out.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
  else if (axis == 2)
    out.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  else
    out.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
  return out;
}

// Builds a static triangle mesh from index triples, with the scale baked into the vertices so that
// the shape itself stays unscaled.
BuiltShape Triangles(const std::vector<Vec3>& vertices, const std::vector<uint32_t>& indices, const Vec3& scale) {
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  size_t added = 0;
  // Testing i + 2 rather than subtracting from size() keeps an empty list from wrapping around,
  // and drops one or two left-over indices at the end.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // One bad index drops its whole triangle; the others are still added.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    mesh->addTriangle(ToBt(vertices[a] * scale), ToBt(vertices[b] * scale), ToBt(vertices[c] * scale), false);
    ++added;
  }
  // Checked before the mesh shape is made, so it never gets an empty mesh. The box returned here
  // is convex: `concave` stays false and `meshData` null.
  if (added == 0) {
    Log::Warning("MeshCollider has no usable triangles; it collides as a tiny box");
    return Box(Vec3(kSmallest));
  }
  BuiltShape out;
  // The shape keeps a bare pointer to the mesh, so the mesh must move into the same BuiltShape and
  // outlive it.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  out.meshData = std::move(mesh);
  out.concave = true;
  return out;
}

BuiltShape HeightField(const Mesh& mesh, const Vec3& scale) {
  const HeightFieldData* data = mesh.heightField.get();
  // Two samples per side are the least that make a cell, and the spacing below divides by columns
  // - 1 and rows - 1. Too few heights would let Bullet read past the end of the array.
  if (!data || data->columns < 2 || data->rows < 2 ||
      data->heights.size() < static_cast<size_t>(data->columns) * static_cast<size_t>(data->rows)) {
    Log::Warning("MeshCollider height field needs at least 2 x 2 heights; it collides as a plane");
    return Triangles({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}}, {0, 2, 1, 0, 3, 2},
                     mesh.size * scale);
  }
  BuiltShape out;
  const float vertical = mesh.size.y * scale.y;
  out.heights.reserve(data->heights.size());
  // The range starts from 0 to the full height rather than from the samples, so for heights within
  // 0 to 1 and a positive vertical size the centre does not depend on the terrain's content.
  // Samples outside that widen it.
  float lo = 0.0f, hi = vertical;
  for (float h : data->heights) {
    out.heights.push_back(h * vertical);
    lo = std::min(lo, out.heights.back());
    hi = std::max(hi, out.heights.back());
  }
  // Bullet reads the heights in place, so `out.heights` must not be resized from here on. Moving
  // the BuiltShape is fine, as a moved vector keeps its buffer.
  auto field =
      std::make_unique<btHeightfieldTerrainShape>(data->columns, data->rows, out.heights.data(), lo, hi, 1, false);
  // Samples sit on the cell corners: 5 columns over 8 metres are 4 cells of 2 metres.
  const float dx = mesh.size.x * scale.x / static_cast<float>(data->columns - 1);
  const float dz = mesh.size.z * scale.z / static_cast<float>(data->rows - 1);
  // The vertical factor is 1 because the heights were already scaled when copied.
  field->setLocalScaling(btVector3(dx, 1.0f, dz));
  // Bullet centres a height field on the middle of its height range.
  out.offset.y = (lo + hi) * 0.5f;
  out.shape = std::move(field);
  out.concave = true;
  return out;
}

BuiltShape FromMesh(const Mesh& mesh, const Vec3& scale) {
  const Vec3 size = mesh.size * scale;
  switch (mesh.shape) {
    case MeshShape::Box: return Box(size);
    case MeshShape::Sphere: {
      // A sphere cannot be stretched, so the largest side sets it: a size of (2, 4, 2) gives
      // radius 2.
      const Vec3 a = glm::abs(size);
      return Sphere(std::max({a.x, a.y, a.z}) * 0.5f);
    }
    case MeshShape::Capsule:
      return Capsule(std::min(std::fabs(size.x), std::fabs(size.z)) * 0.5f, std::fabs(size.y), 1);
    case MeshShape::Cylinder: {
      BuiltShape out;
      out.shape = std::make_unique<btCylinderShape>(ToBt(glm::max(glm::abs(size) * 0.5f, Vec3(kSmallest))));
      return out;
    }
    case MeshShape::Plane:
      // For positive sizes this winding makes the right-handed normal point along +Y. The vertices
      // have y = 0, so the vertical size plays no part.
      return Triangles({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}}, {0, 2, 1, 0, 3, 2},
                       Vec3(size.x, 1.0f, size.z));
    case MeshShape::Quad:
      return Triangles({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 2, 1, 0, 3, 2},
                       Vec3(size.x, size.y, 1.0f));
    case MeshShape::HeightField: return HeightField(mesh, scale);
  }
  return Box(size);
}

}  // namespace

BuiltShape BuildShape(const ColliderShape& desc, const Vec3& lossyScale, bool controller) {
  const Vec3 scale = lossyScale;
  const Vec3 absScale = glm::abs(scale);
  BuiltShape out;
  switch (desc.kind) {
    case ColliderShape::Kind::Box: out = Box(desc.size * scale); break;
    case ColliderShape::Kind::Sphere: out = Sphere(desc.radius * std::max({absScale.x, absScale.y, absScale.z})); break;
    case ColliderShape::Kind::Capsule: {
      // A controller's capsule stands along Y whatever the description says; otherwise an
      // out-of-range direction is clamped, so 5 becomes Z.
      const int axis = controller ? 1 : std::clamp(desc.direction, 0, 2);
      const float across = axis == 0   ? std::max(absScale.y, absScale.z)
                           : axis == 1 ? std::max(absScale.x, absScale.z)
                                       : std::max(absScale.x, absScale.y);
      // The radius follows the larger scale across the axis and the height the scale along it.
      // Radius 0.5 and height 2 along Y, scaled by (2, 3, 1), become radius 1 and height 6.
      out = Capsule(desc.radius * across, desc.height * absScale[axis], axis);
      break;
    }
    case ColliderShape::Kind::Mesh:
      out = FromMesh(desc.mesh, scale);
      // Added, not assigned: a height field has already put its own vertical shift here.
      out.offset += desc.mesh.center * scale;
      break;
    case ColliderShape::Kind::Triangles:
      // Absent triangle data goes through the same path as an empty mesh, ending in the warning
      // and the tiny box.
      if (desc.triangles)
        out = Triangles(desc.triangles->vertices, desc.triangles->indices, scale);
      else
        out = Triangles({}, {}, scale);
      break;
  }
  out.offset += desc.center * scale;
  return out;
}

}  // namespace eng::physics
