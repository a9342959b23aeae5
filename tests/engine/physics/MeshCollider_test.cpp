/*
 * Checks colliders built from meshes: a flat plane, a height field, and a mesh on an object that
 * also has a Rigidbody. Ray casts test the surface itself, and dropped bodies test that it carries
 * weight.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

using namespace eng;
using namespace eng::test;

namespace {

TEST(MeshCollider, APlaneHoldsUpABox) {
  PhysicsScene s;
  s.world.CreateObject("Floor").AddComponent<MeshCollider>().mesh = Mesh::Plane(20, 20);
  GameObject& box = s.Box("Box", {0, 2, 0});
  s.Steps(150);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
}

TEST(MeshCollider, AHeightFieldIsGroundAtItsHeights) {
  PhysicsScene s;
  auto heights = std::make_shared<HeightFieldData>();
  heights->columns = 3;
  heights->rows = 3;
  // Three equal rows of three columns, scaled by the terrain's height of 2. The field is centred
  // on its object, so the ground climbs from 0 at x = -5 to 2 at x = 5.
  heights->heights = {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1};  // rising along x
  GameObject& terrain = s.world.CreateObject("Terrain");
  terrain.AddComponent<MeshCollider>().mesh = Mesh::Terrain(heights, {10, 2, 10});

  const auto hit = s.physics.Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f) << "half way up a 2 m rise";
  const float slope = std::atan2(2.0f, 10.0f);
  EXPECT_NEAR(hit->normal.x, -std::sin(slope), 1e-3f);
  EXPECT_NEAR(hit->normal.y, std::cos(slope), 1e-3f);
  const auto low = s.physics.Raycast({-4, 10, 2}, {0, -1, 0});
  ASSERT_TRUE(low);
  // x = -4 is 1 m in from the low edge, and a rise of 2 in 10 gives 0.2.
  EXPECT_NEAR(low->point.y, 0.2f, 1e-3f);

  GameObject& ball = s.Sphere("Ball", {3, 3, 0});
  // With x and z frozen the ball cannot roll downhill, so it settles at a known place.
  ball.GetComponent<Rigidbody>()->constraints =
      RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ;
  s.Steps(100);
  // The ground at x = 3 is 8 * 0.2 = 1.6 high. The ball touches it along the slope's normal, so
  // its centre is 0.5 / cos(slope) straight above that, not 0.5.
  EXPECT_NEAR(ball.transform().position().y, 1.6f + 0.5f / std::cos(slope), 0.03f) << "resting on the slope at x = 3";
}

TEST(MeshCollider, OnADynamicBodyActsAsKinematicWithAWarning) {
  PhysicsScene s;
  LogCapture log;
  GameObject& rock = s.world.CreateObject("Rock");
  rock.transform().SetPosition({0, 5, 0});
  rock.AddComponent<MeshCollider>().mesh = Mesh::Plane(2, 2);
  rock.AddComponent<Rigidbody>();
  s.Steps(10);
  // Ten steps of falling would cost about 0.2 m, so an exact 5 means gravity did not act. The
  // single warning also shows that it is not repeated per step.
  EXPECT_EQ(rock.transform().position().y, 5.0f);
  EXPECT_EQ(log.count(LogLevel::Warning, "MeshCollider"), 1);
}

}  // namespace
