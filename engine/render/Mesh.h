#pragma once
// The simple meshes our scenes are made of. Every shape is a unit shape that fills the box
// -0.5..0.5 on each axis, scaled by `size` and moved by `center` (both in the object's local units):
//   Box        a box of size x, y, z
//   Sphere     an ellipsoid with diameters x, y, z (a sphere when they are equal)
//   Capsule    along y: total height y, radius min(x, z) / 2
//   Cylinder   along y: height y, diameters x and z
//   Plane      in the x-z plane facing +y (y ignored)
//   Quad       in the x-y plane facing -z, towards a camera that looks along +z (z ignored)
//   HeightField  terrain in the x-z plane: `heightField` heights 0..1 times size.y, lowest at y = 0

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane, Quad, HeightField };

// Heights sampled on a regular grid, row by row along +z, each row along +x.
struct HeightFieldData {
  int columns = 0;              // samples along x (at least 2 to make a surface)
  int rows = 0;                 // samples along z
  std::vector<float> heights;   // columns x rows values in 0..1

  float At(int column, int row) const { return heights[static_cast<size_t>(row) * columns + column]; }
};

struct Mesh {
  MeshShape shape = MeshShape::Box;
  Vec3 size{1.0f};
  Vec3 center{0.0f};
  std::shared_ptr<const HeightFieldData> heightField;  // HeightField only; shared between copies

  static Mesh Of(MeshShape shape, const Vec3& size) {
    Mesh m;
    m.shape = shape;
    m.size = size;
    return m;
  }
  static Mesh Box(const Vec3& size = Vec3(1.0f)) { return Of(MeshShape::Box, size); }
  static Mesh Sphere(float diameter = 1.0f) { return Of(MeshShape::Sphere, Vec3(diameter)); }
  static Mesh Capsule(float radius = 0.5f, float height = 2.0f) { return Of(MeshShape::Capsule, {radius * 2, height, radius * 2}); }
  static Mesh Cylinder(float radius = 0.5f, float height = 2.0f) { return Of(MeshShape::Cylinder, {radius * 2, height, radius * 2}); }
  static Mesh Plane(float width = 10.0f, float depth = 10.0f) { return Of(MeshShape::Plane, {width, 0.0f, depth}); }
  static Mesh Quad(float width = 1.0f, float height = 1.0f) { return Of(MeshShape::Quad, {width, height, 0.0f}); }
  // Terrain `size.x` by `size.z` wide and up to `size.y` high.
  static Mesh Terrain(std::shared_ptr<const HeightFieldData> heights, const Vec3& size) {
    Mesh m = Of(MeshShape::HeightField, size);
    m.heightField = std::move(heights);
    return m;
  }
};

}  // namespace eng
