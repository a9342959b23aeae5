// A caller that breaks what a game class promises (an index past the end, a pool cursor set from
// outside) is stopped in test builds with the cause, and in release builds gets the safe answer
// instead of reading past the end of a list.

#include <gtest/gtest.h>

#include "engine/core/Contract.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/enemies/PatrolRoute.h"
#include "game/enemies/SmallObjectPool.h"
#include "game/hud/DamageIndicators.h"
#include "game/hud/FeedbackTuning.h"

namespace game::test {
namespace {

TEST(BrokenCallersDeathTest, StopWithTheCauseInATestBuild) {
  eng::World world;
  PatrolRoute& route = world.CreateObject("Route").AddComponent<PatrolRoute>();
  route.points = {{0, 0, 0}, {10, 0, 0}};
  EXPECT_DEATH((void)route.GetPoint(2), "PatrolRoute::GetPoint\\(2\\) of a route of 2 points");
  const DamageIndicators indicators;
  EXPECT_DEATH((void)indicators.Alpha(FeedbackTuning{}, DamageIndicators::kSlots), "DamageIndicators::Alpha\\(4\\): there are 4 slots");
}

TEST(BrokenCallers, GetTheSafeAnswerInAReleaseBuild) {
  const eng::contract::ScopedPolicy release(eng::contract::OnBreach::LogAndContinue);
  eng::LogCapture log;
  eng::World world;
  eng::GameObject& holder = world.CreateObject("Route");
  holder.transform().SetPosition({5, 0, 5});
  PatrolRoute& route = holder.AddComponent<PatrolRoute>();
  route.points = {{0, 0, 1}};
  EXPECT_EQ(route.GetPoint(-1), eng::Vec3(5, 0, 5)) << "the route's own place";
  EXPECT_EQ(route.GetPoint(0), eng::Vec3(5, 0, 6));
  EXPECT_EQ(DamageIndicators().Alpha(FeedbackTuning{}, -1), 0.0f);

  SmallObjectPool pool;
  pool.pool.emplace_back(&world.CreateObject("Copy"));
  pool.pool.front()->SetActive(false);
  pool.cacheIndex = 3;
  EXPECT_EQ(pool.Get(), pool.pool.front().get()) << "the cursor starts over";
  EXPECT_EQ(log.count(eng::LogLevel::Error, "Broken contract:"), 3);
}

}  // namespace
}  // namespace game::test
