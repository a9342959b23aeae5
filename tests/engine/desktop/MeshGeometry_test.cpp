// The built-in shapes have the sizes content relies on, and every triangle faces outwards (the
// renderer culls back faces, so a wrong winding would make faces vanish).

#include "engine/desktop/MeshGeometry.h"

#include <gtest/gtest.h>

namespace eng::desktop {
namespace {

struct ShapeCase {
  MeshShape shape;
  const char* name;
  Vec3 min, max;
};

TEST(MeshGeometryTest, ShapesSpanTheirUnitsAndFaceTheirNormals) {
  const ShapeCase cases[] = {
      {MeshShape::Box, "box", Vec3(-0.5f), Vec3(0.5f)},
      {MeshShape::Sphere, "sphere", Vec3(-0.5f), Vec3(0.5f)},
      {MeshShape::Capsule, "capsule", Vec3(-0.5f), Vec3(0.5f)},
      {MeshShape::Cylinder, "cylinder", Vec3(-0.5f), Vec3(0.5f)},
      {MeshShape::Plane, "plane", Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 0, 0.5f)},
      {MeshShape::Quad, "quad", Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0)},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshData mesh = BuildShapeMesh(c.shape);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    Vec3 lo(1e9f), hi(-1e9f);
    for (const Vec3& p : mesh.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    EXPECT_TRUE(math::Approximately(lo, c.min)) << lo.x << " " << lo.y << " " << lo.z;
    EXPECT_TRUE(math::Approximately(hi, c.max)) << hi.x << " " << hi.y << " " << hi.z;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vec3& a = mesh.positions[mesh.indices[i]];
      const Vec3 face = glm::cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a);
      ASSERT_GT(glm::dot(face, mesh.normals[mesh.indices[i]]), 0) << "triangle " << i / 3 << " faces inwards";
    }
  }
}

TEST(MeshGeometryTest, CapsuleCapsStayRoundOnceScaledToTheirProportions) {
  // A capsule 4 high and 1 across: scaled by (1, 4, 1), the cap's top sits half a diameter above
  // where the straight part ends, and the straight part's normals are horizontal.
  const MeshData capsule = BuildCapsuleMesh(4);
  float top = -1, straightTop = -1;
  for (size_t i = 0; i < capsule.positions.size(); ++i) {
    const Vec3 p = capsule.positions[i] * Vec3(1, 4, 1);
    top = std::max(top, p.y);
    if (std::fabs(capsule.normals[i].y) < 1e-4f) straightTop = std::max(straightTop, p.y);
  }
  EXPECT_NEAR(top, 2.0f, 1e-4f);
  EXPECT_NEAR(straightTop, 1.5f, 1e-4f);
}

TEST(MeshGeometryTest, HeightFieldFollowsItsSamplesAndRefusesTooFew) {
  // A 3x3 grid over 4 x 4 m with a bump in the middle.
  const MeshData ground = BuildHeightFieldMesh({0, 0, 0, 0, 2, 0, 0, 0, 0}, 3, 3, Vec2(4, 4));
  ASSERT_EQ(ground.positions.size(), 9u);
  EXPECT_EQ(ground.indices.size(), 4u * 6u);
  EXPECT_TRUE(math::Approximately(ground.positions[4], Vec3(0, 2, 0)));
  EXPECT_TRUE(math::Approximately(ground.positions[0], Vec3(-2, 0, -2)));
  EXPECT_GT(ground.normals[4].y, 0.99f);   // the top of the bump is flat
  EXPECT_LT(ground.normals[3].x, -0.4f);   // the bump's west flank faces west

  EXPECT_TRUE(BuildHeightFieldMesh({1}, 1, 1, Vec2(1, 1)).indices.empty());
  EXPECT_TRUE(BuildHeightFieldMesh({1, 2, 3}, 2, 2, Vec2(1, 1)).indices.empty());  // too few samples
}

}  // namespace
}  // namespace eng::desktop
