// The level cities' plans: the same row gives the same city, and nothing solid stands on a
// level's spawn point, its objectives, the ways between them, its droids' and mechs' posts or its
// tanks' drives.

#include "content/templates/world/CityPlan.h"

#include <gtest/gtest.h>

#include "content/catalog/Levels.h"
#include "content/templates/world/LevelPlaces.h"

namespace content::templates {
namespace {

TEST(CityPlan, EveryLevelsCityIsTheSameEachTimeAndKeepsItsPlacesOpen) {
  for (const catalog::LevelRow& level : catalog::Levels()) {
    SCOPED_TRACE(level.name);
    const LevelPlaces places = PlacesOf(level);
    const OpenPlaces open = places.open();
    const catalog::WorldRow& row = level.world;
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
