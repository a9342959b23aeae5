// The ground a level is played on, as the physics sees it in the built gameplay scene: beacons
// stand on level ground, the hills beyond the city are solid at the heights the terrain is drawn
// with, and the river's channel is open down to its bed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/ContentFixture.h"
#include "content/catalog/Levels.h"
#include "content/catalog/Weapons.h"
#include "content/catalog/Worlds.h"
#include "content/templates/world/Terrain.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

using content::catalog::WorldRow;

class LevelGround : public content::test::ContentFixture, public testing::WithParamInterface<int> {
 protected:
  // Where a ray straight down from 200 m over (x, z) first meets something solid.
  std::optional<eng::RaycastHit> Down(float x, float z) {
    return eng::Physics::Raycast({x, 200, z}, {0, -1, 0}, 400, eng::kDefaultRaycastLayers,
                                 eng::QueryTriggerInteraction::Ignore);
  }
};

TEST_P(LevelGround, BeaconsStandOnTheGroundAndTheHillsAndTheRiverBedAreSolid) {
  const int level = GetParam();
  const content::catalog::LevelRow& row = content::catalog::Levels()[static_cast<size_t>(level - 1)];
  const WorldRow& world = row.world;
  game::GameManager::Instance().CurrentLevel = level;
  Open("GamePlay");

  for (const content::catalog::ObjectiveRow& objective : row.objectives) {
    const auto hit = Down(objective.finishPoint.x, objective.finishPoint.z);
    ASSERT_TRUE(hit) << objective.instruction;
    EXPECT_NEAR(hit->point.y, objective.finishPoint.y, 0.05f) << objective.instruction;
  }

  // A ring of points out in the hills: where a ray meets the terrain (not a tree on it), it
  // meets it at the height the terrain is drawn at, give or take the triangles between samples.
  const float radius = world.flatRadius + 200;
  int onTerrain = 0;
  float highest = 0;
  for (int k = 0; k < 24; ++k) {
    const float angle = 6.2831853f * static_cast<float>(k) / 24;
    const float x = radius * std::cos(angle), z = radius * std::sin(angle);
    const auto hit = Down(x, z);
    ASSERT_TRUE(hit) << x << ", " << z << " falls through the world";
    if (hit->collider->gameObject().name != "Terrain") continue;
    ++onTerrain;
    const float expected = content::templates::TerrainHeight(world, x, z);
    EXPECT_NEAR(hit->point.y, expected, 0.25f + 0.05f * expected) << x << ", " << z;
    highest = std::max(highest, hit->point.y);
  }
  EXPECT_GE(onTerrain, 16);
  EXPECT_GT(highest, world.hillHeight * 0.5f) << "the hills are solid";

  // The channel, east of the city where no bridge crosses it: its bed, under the water.
  const auto bed = Down(world.terrainSize * 0.4f, content::catalog::kRiverCentre.z);
  ASSERT_TRUE(bed);
  EXPECT_NEAR(bed->point.y, content::catalog::kRiverBedLevel, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGround, testing::Range(1, content::catalog::LevelCount() + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
