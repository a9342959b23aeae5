// The tanks of the robot levels, as the levels place them: each drives its route round, waypoint
// after waypoint and back to the first, and stays on it (within its turning circle) rather than
// driving off the map.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "content/catalog/Levels.h"
#include "game/hero/UnitMovement.h"

namespace {

class RobotLevelTanks : public content::test::ContentFixture {};

TEST_F(RobotLevelTanks, EveryTankDrivesItsRouteRoundAndStaysOnIt) {
  constexpr float kTurningMargin = 8;  // metres beyond the route's box that a turn may take
  int levelsWithTanks = 0;
  const int levels = content::catalog::LevelCount();
  for (int level = 1; level <= levels; ++level) {
    if (content::catalog::Levels()[static_cast<size_t>(level - 1)].tanks.empty()) continue;
    ++levelsWithTanks;
    SCOPED_TRACE("level " + std::to_string(level));
    game::GameManager::Instance().CurrentLevel = level;
    Open("GamePlay");
    const std::vector<game::UnitMovement*> tanks = world_.FindObjectsOfType<game::UnitMovement>();
    ASSERT_FALSE(tanks.empty());
    struct Track {
      std::vector<int> visited;
      eng::Vec3 low, high;  // the route's box, from where the tank starts
      float off = 0;        // the farthest it has been outside the box
    };
    std::vector<Track> tracks;
    for (game::UnitMovement* tank : tanks) {
      Track t{{tank->sel_ltargetPointPos}, tank->transform().position(), tank->transform().position()};
      for (const auto& point : tank->targetPointsPos) {
        t.low = glm::min(t.low, point.pos->transform().position());
        t.high = glm::max(t.high, point.pos->transform().position());
      }
      tracks.push_back(t);
    }
    for (int frame = 0; frame < 100 * 60; ++frame) {  // 100 s: round the longest route and on
      world_.Step(1.0 / 60.0);
      for (size_t i = 0; i < tanks.size(); ++i) {
        Track& t = tracks[i];
        const game::UnitMovement& tank = *tanks[i];
        if (tank.sel_ltargetPointPos != t.visited.back()) t.visited.push_back(tank.sel_ltargetPointPos);
        const eng::Vec3 at = tank.transform().position();
        t.off = std::max({t.off, t.low.x - at.x, at.x - t.high.x, t.low.z - at.z, at.z - t.high.z});
      }
    }
    for (size_t i = 0; i < tanks.size(); ++i) {
      const Track& t = tracks[i];
      const int points = static_cast<int>(tanks[i]->targetPointsPos.size());
      SCOPED_TRACE(tanks[i]->name());
      EXPECT_GT(static_cast<int>(t.visited.size()), points) << "round its route and back to its first waypoint";
      for (size_t k = 0; k < t.visited.size(); ++k) EXPECT_EQ(t.visited[k], static_cast<int>(k) % points);
      EXPECT_LT(t.off, kTurningMargin);
    }
  }
  EXPECT_GT(levelsWithTanks, 0);
}

}  // namespace
