// The level cities' plans: the same row gives the same city, and nothing solid stands on a
// level's spawn point, its objectives, the ways between them or its droids' posts.

#include "content/templates/world/CityPlan.h"

#include <gtest/gtest.h>

#include "content/catalog/Droids.h"
#include "content/catalog/Levels.h"
#include "content/catalog/Weapons.h"

namespace content::templates {
namespace {

TEST(CityPlan, EveryLevelsCityIsTheSameEachTimeAndKeepsItsPlacesOpen) {
  for (const catalog::LevelRow& level : catalog::Levels()) {
    SCOPED_TRACE(level.name);
    std::vector<eng::Vec3> route{level.spawn};
    for (const catalog::ObjectiveRow& objective : level.objectives) {
      route.push_back(objective.finishPoint);
      route.push_back(objective.finishPoint + catalog::kEnemyOffsetFromBeacon);
    }
    std::vector<eng::Vec3> posts;
    for (const catalog::DroidPlacement& droid : catalog::DroidsOfLevel(level.name)) posts.push_back(droid.at);
    const OpenPlaces open{route, posts};
    const catalog::WorldRow& row = catalog::WorldOf(level.name);
    const CityPlan plan = PlanCity(row, open);
    const CityPlan again = PlanCity(row, open);
    ASSERT_EQ(plan.buildings.size(), again.buildings.size());
    for (size_t i = 0; i < plan.buildings.size(); ++i) EXPECT_EQ(plan.buildings[i].size, again.buildings[i].size);
    EXPECT_GT(plan.buildings.size(), 20u) << "a city, not a village";
    EXPECT_FALSE(plan.roads.empty());
    for (const auto* solids : {&plan.buildings, &plan.containers, &plan.cranes}) {
      for (const Piece& p : *solids) EXPECT_FALSE(Obstructs(p, open)) << p.base.x << ", " << p.base.z;
    }
  }
}

}  // namespace
}  // namespace content::templates
