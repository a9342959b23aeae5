/*
 * Builds triangle meshes as plain positions, normals and indices: unit-sized shapes, and grounds
 * from height samples. The builders add vertices with their normals first, then connect them
 * through AddTriangle, which reads those normals to pick the winding; so vertices must exist, with
 * outward normals, before the triangles that use them. Round shapes are stacks of vertex rings
 * that StitchRings joins.
 */
#include "engine/desktop/MeshGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng::desktop {
namespace {

constexpr int kSegments = 24;  // around the y axis
constexpr int kStacks = 16;    // pole to pole (even, so capsules split at the equator)

uint32_t AddVertex(MeshData& mesh, const Vec3& position, const Vec3& normal) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Adds a triangle turned so that it faces the way its vertex normals point, so that no shape
// below has to get its winding right by hand. Degenerate triangles (at poles) are dropped.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3& pa = mesh.positions[a];
  const Vec3 face = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
  // The cross product is as long as twice the triangle's area. The limit lies above zero because
  // sin(pi) in floats is not exactly 0, which leaves the lower pole's ring with a tiny radius.
  if (glm::dot(face, face) < 1e-12f) return;
  const Vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  if (glm::dot(face, normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

MeshData Box() {
  MeshData mesh;
  // Each face gets four vertices of its own, 24 in all, because corners shared between faces could
  // not keep the flat normals apart.
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n(0.0f);
      n[axis] = side;
      Vec3 u(0.0f), v(0.0f);
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const Vec3 centre = n * 0.5f;
      const uint32_t a = AddVertex(mesh, centre - u - v, n);
      const uint32_t b = AddVertex(mesh, centre + u - v, n);
      const uint32_t c = AddVertex(mesh, centre + u + v, n);
      const uint32_t d = AddVertex(mesh, centre - u + v, n);
      AddQuad(mesh, a, b, c, d);
    }
  }
  return mesh;
}

// Connects consecutive rings of kSegments + 1 vertices starting at `first`.
void StitchRings(MeshData& mesh, uint32_t first, int ringCount) {
  // The last vertex of a ring repeats the position of the first, so no index has to wrap round.
  // With 24 segments the first quad is 0, 1, 26, 25.
  const uint32_t stride = kSegments + 1;
  for (int r = 0; r + 1 < ringCount; ++r) {
    for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
      const uint32_t a = first + r * stride + s;
      const uint32_t b = a + stride;
      AddQuad(mesh, a, a + 1, b + 1, b);
    }
  }
}

// Rings of a sphere of radius 0.5 whose poles are squashed to `capRadiusY`; rings above the
// equator move up by `halfGap`, rings below move down, so a positive gap gives a capsule.
MeshData RoundShape(float halfGap, float capRadiusY) {
  MeshData mesh;
  int rings = 0;
  for (int i = 0; i <= kStacks; ++i) {
    // A capsule gets its equator ring twice, one moved up and one down; the quads between them
    // form the straight side. That makes 18 rings instead of a sphere's 17.
    const int copies = (halfGap > 0 && i == kStacks / 2) ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      const float phi = math::kPi * static_cast<float>(i) / kStacks;
      const bool upper = i < kStacks / 2 || (i == kStacks / 2 && copy == 0);
      const float shift = upper ? halfGap : -halfGap;
      for (int s = 0; s <= kSegments; ++s) {
        const float theta = 2 * math::kPi * static_cast<float>(s) / kSegments;
        const Vec3 unit(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
        const Vec3 position(unit.x * 0.5f, unit.y * capRadiusY + shift, unit.z * 0.5f);
        // The normal of the squashed cap, before the scale that makes it round again.
        const Vec3 normal = glm::normalize(Vec3(unit.x * 0.5f * capRadiusY, unit.y * 0.25f, unit.z * 0.5f * capRadiusY));
        // That normal is the direction divided by the radii (0.5, capRadiusY, 0.5), multiplied
        // through by 0.25 * capRadiusY; for a sphere it equals `unit`.
        AddVertex(mesh, position, normal);
      }
      ++rings;
    }
  }
  StitchRings(mesh, 0, rings);
  return mesh;
}

MeshData Cylinder() {
  MeshData mesh;
  for (float y : {-0.5f, 0.5f}) {
    for (int s = 0; s <= kSegments; ++s) {
      const float theta = 2 * math::kPi * static_cast<float>(s) / kSegments;
      const Vec3 n(std::cos(theta), 0, std::sin(theta));
      AddVertex(mesh, n * 0.5f + Vec3(0, y, 0), n);
    }
  }
  StitchRings(mesh, 0, 2);
  // The caps repeat the rim with vertices of their own, since their normals point along y while
  // the side's point outwards.
  for (float y : {-0.5f, 0.5f}) {
    const Vec3 n(0, y > 0 ? 1.0f : -1.0f, 0);
    const uint32_t centre = AddVertex(mesh, Vec3(0, y, 0), n);
    for (int s = 0; s <= kSegments; ++s) {
      const float theta = 2 * math::kPi * static_cast<float>(s) / kSegments;
      AddVertex(mesh, Vec3(0.5f * std::cos(theta), y, 0.5f * std::sin(theta)), n);
    }
    // The last triangle ends at centre + 25, the rim vertex that closes the circle.
    for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) AddTriangle(mesh, centre, centre + 1 + s, centre + 2 + s);
  }
  return mesh;
}

// `normal` decides the visible side, whatever the order of u and v; it must not lie in their
// plane.
MeshData FlatSquare(float half, const Vec3& normal, const Vec3& u, const Vec3& v) {
  MeshData mesh;
  const uint32_t a = AddVertex(mesh, (-u - v) * half, normal);
  const uint32_t b = AddVertex(mesh, (u - v) * half, normal);
  const uint32_t c = AddVertex(mesh, (u + v) * half, normal);
  const uint32_t d = AddVertex(mesh, (-u + v) * half, normal);
  AddQuad(mesh, a, b, c, d);
  return mesh;
}

}  // namespace

MeshData BuildShapeMesh(MeshShape shape) {
  switch (shape) {
    case MeshShape::Box: return Box();
    case MeshShape::Sphere: return RoundShape(0, 0.5f);
    case MeshShape::Capsule: return BuildCapsuleMesh(2);
    case MeshShape::Cylinder: return Cylinder();
    case MeshShape::Plane: return FlatSquare(0.5f, math::kUp, math::kRight, math::kForward);
    case MeshShape::Quad: return FlatSquare(0.5f, -math::kForward, math::kRight, math::kUp);
    case MeshShape::Custom: break;
  }
  return {};
}

MeshData BuildCapsuleMesh(float heightOverDiameter) {
  // Below 1 the gap would turn negative. A ratio of 4 gives caps 0.125 high and a gap of 0.375, so
  // the poles still reach 0.5.
  const float aspect = std::max(heightOverDiameter, 1.0f);
  const float capRadiusY = 0.5f / aspect;
  return RoundShape(0.5f - capRadiusY, capRadiusY);
}

MeshData BuildHeightFieldMesh(const std::vector<float>& heights, int columns, int rows, Vec2 size) {
  MeshData mesh;
  // At least two samples each way keep the spacing below from dividing by zero; surplus heights
  // are ignored.
  if (columns < 2 || rows < 2 || heights.size() < static_cast<size_t>(columns) * rows) return mesh;
  const float dx = size.x / static_cast<float>(columns - 1);
  const float dz = size.y / static_cast<float>(rows - 1);
  auto height = [&](int x, int z) {
    return heights[static_cast<size_t>(math::Clamp(z, 0, rows - 1)) * columns + math::Clamp(x, 0, columns - 1)];
  };
  for (int z = 0; z < rows; ++z) {
    for (int x = 0; x < columns; ++x) {
      const Vec3 p(x * dx - size.x / 2, height(x, z), z * dz - size.y / 2);
      // Central differences: smooth shading across the grid.
      const Vec3 n = glm::normalize(Vec3((height(x - 1, z) - height(x + 1, z)) / (2 * dx), 1.0f,
                                         (height(x, z - 1) - height(x, z + 1)) / (2 * dz)));
      AddVertex(mesh, p, n);
    }
  }
  for (int z = 0; z + 1 < rows; ++z) {
    for (int x = 0; x + 1 < columns; ++x) {
      // Vertices lie in the same row-major order as the samples: with 5 columns, the cell at x 1,
      // z 0 joins 1, 2, 7 and 6.
      const uint32_t a = static_cast<uint32_t>(z * columns + x);
      AddQuad(mesh, a, a + 1, a + 1 + columns, a + columns);
    }
  }
  return mesh;
}

}  // namespace eng::desktop
