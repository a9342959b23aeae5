// Navigation meshes built from level boxes, paths around obstacles, and agents that walk them or,
// off the mesh, say so and stand still.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

// Each test gets its own world and places only the level pieces it needs. The mesh does not follow
// the colliders by itself here: a test creates the boxes first and then calls BuildFromColliders.
class NavMeshTest : public ::testing::Test {
 protected:
  void Ground() {
    GameObject& ground = world_.CreateObject("Ground");
    // A box 1 high centred at -0.5 has its top at y = 0, the height at which the tests place
    // agents and destinations. It covers -20 to 20 in x and z.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = Vec3(40, 1, 40);
  }
  void Wall() {
    GameObject& wall = world_.CreateObject("Wall");
    wall.transform().SetPosition({0, 2, 0});
    // Spans x from -15 to 15 on ground that reaches 20, which leaves a gap of 5 at either end as
    // the way round.
    wall.AddComponent<BoxCollider>().size = Vec3(30, 4, 1);
  }
  NavMeshAgent& Agent(const Vec3& at) {
    GameObject& walker = world_.CreateObject("Walker");
    walker.transform().SetPosition(at);
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
    agent.speed = 5;
    agent.stoppingDistance = 0.2f;
    return agent;
  }
  World world_;
  // Refers into world_, so it must stay declared after it; members are initialised in declaration
  // order.
  NavMesh& mesh_ = world_.system<NavMesh>();
  LogCapture log_;
};

TEST_F(NavMeshTest, APathGoesAroundAWallAndTheAgentArrives) {
  Ground();
  Wall();
  ASSERT_TRUE(mesh_.BuildFromColliders());
  const std::vector<Vec3> path = mesh_.FindPath({0, 0, -10}, {0, 0, 10});
  // Two points would be a straight line from start to end, so a detour needs at least one corner
  // between them.
  ASSERT_GE(path.size(), 3u) << "straight through the wall is not a way";
  NavMeshAgent& agent = Agent({0, 0, -10});
  ASSERT_TRUE(agent.SetDestination({0, 0, 10}));
  const float planned = agent.remainingDistance();
  EXPECT_GT(planned, 20.0f);
  // At most 600 steps of 0.02 s, or 12 s of simulated time, in which speed 5 could cover 60 units.
  // The bound keeps a stuck agent from looping forever.
  for (int i = 0; i < 600 && agent.remainingDistance() > agent.stoppingDistance; ++i) world_.Step(0.02);
  EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance);
  EXPECT_LT(math::Distance(agent.transform().position(), Vec3(0, 0, 10)), 1.0f);
}

TEST_F(NavMeshTest, AnAgentOffTheMeshOrWithoutOneWarnsOnceAndStandsStill) {
  // Created and asked for a path before any mesh is built, so this must stay ahead of
  // BuildFromColliders to reach the first warning.
  NavMeshAgent& early = Agent({0, 0, 0});
  EXPECT_FALSE(early.SetDestination({5, 0, 5}));
  EXPECT_TRUE(log_.contains("NavMeshAgent Walker cannot plan a path: there is no navigation mesh; it stands still"));
  Ground();
  ASSERT_TRUE(mesh_.BuildFromColliders());
  NavMeshAgent& stray = Agent({100, 0, 100});
  EXPECT_FALSE(stray.SetDestination({0, 0, 0}));
  EXPECT_FALSE(stray.SetDestination({1, 0, 0}));
  // Both calls fail, yet the warning appears once, so repeated requests do not flood the log.
  EXPECT_EQ(log_.count("it or its destination is off the navigation mesh"), 1);
  // Infinity keeps an agent without a path from looking as if it had arrived in a test against
  // stoppingDistance.
  EXPECT_EQ(stray.remainingDistance(), math::kInfinity);
  world_.Step(0.02);
  EXPECT_EQ(stray.transform().position(), Vec3(100, 0, 100));
}

TEST_F(NavMeshTest, NothingWalkableBuildsNoMesh) {
  EXPECT_FALSE(mesh_.Build(NavMeshGeometry{}));
  EXPECT_FALSE(mesh_.built());
  EXPECT_TRUE(log_.contains("NavMesh: no geometry to build from"));
}

}  // namespace
}  // namespace eng
