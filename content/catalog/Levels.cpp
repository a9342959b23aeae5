/*
 * Holds the level list together with the lookups and the reward and failure tables that go with
 * it. Level numbers start at 1 while the rows are indexed from 0, and the count and the hero
 * search both read the list, so a new row reaches them without further edits.
 */
#include "content/catalog/Levels.h"

namespace content::catalog {

std::span<const LevelRow> Levels() {
  // An objective that names no enemy gets a Robot to destroy, so one reached by arrival alone must
  // say None. Rewards are switched on only in timed rows, since the bands need a share of time
  // left; Level2's 1 and 30 make 90 seconds.
  static const std::vector<LevelRow> levels = {
      {"Level1", {0, 2, -30}, {{{0, 0, 0}, "飞到城市广场的信标"}, {{25, 0, 30}, "摧毁河边的敌方机器人"}}, false, 0, 0, false},
      {"Level2", {-20, 2, -30},
       {{{-10, 0, 10}, "截击第一辆逃逸车辆", EnemyKind::Car}, {{15, 0, 35}, "截击第二辆逃逸车辆", EnemyKind::Car}, {{40, 0, 5}, "回到检查点", EnemyKind::None}},
       true, 1, 30, true},
      {"Level3", {0, 2, -40}, {{{-30, 0, 0}, "侦察港口仓库", EnemyKind::None}, {{-45, 0, 40}, "摧毁港口炮台"}}, false, 0, 0, false},
      {"Level4", {10, 2, -35}, {{{10, 0, 5}, "护送车队通过桥梁", EnemyKind::None}, {{-15, 0, 30}, "清除路障"}}, true, 0, 45, true},
      {"Level5", {-30, 2, -30},
       {{{-20, 0, 20}, "摧毁第一座雷达站"}, {{20, 0, 20}, "摧毁第二座雷达站"}, {{0, 0, 50}, "摧毁指挥中心"}},
       true, 2, 0, true},
      {"Level6", {0, 2, -45},
       {{{-35, 0, -5}, "夺回发电站"}, {{35, 0, -5}, "夺回水库"}, {{30, 0, 45}, "击落敌方运输机"}, {{0, 0, 60}, "摧毁敌方基地"}},
       true, 3, 0, true},
      // The robot levels: the hero walks, and climbs into the mech standing before it.
      {"Level7", {0, 0, -32},
       {{{0, 0, -22}, "走到机甲旁", EnemyKind::None}, {{0, 0, 24}, "摧毁敌方机器人"}},
       false, 0, 0, false, HeroKind::Robot,
       {{{0, 0, -20}, 0}},
       {{{-34, 0, -4}, 90, {{{3, 0, -4}, "wait"}, {{30, 0, -4}, ""}, {{-30, 0, -4}, ""}}}}},
      {"Level8", {0, 0, -32},
       {{{0, 0, 0}, "摧毁第一个敌方机器人"}, {{0, 0, 30}, "摧毁第二个敌方机器人"}},
       true, 3, 0, true, HeroKind::Robot,
       {{{-8, 0, -24}, 0}},
       {{{40, 0, 12}, -90, {{{-40, 0, 12}, ""}, {{40, 0, 12}, "wait"}}},
        {{-40, 0, 45}, 90, {{{40, 0, 45}, "wait"}, {{-40, 0, 45}, ""}}}}},
  };
  return levels;
}

int LevelCount() { return static_cast<int>(Levels().size()); }

int FirstLevelOf(HeroKind hero) {
  for (int i = 0; i < LevelCount(); ++i) {
    // Turns the row index into a level number: the first Robot row is at index 6, so the result is
    // 7.
    if (Levels()[static_cast<size_t>(i)].hero == hero) return i + 1;
  }
  return 0;
}

std::vector<game::Reward_Data> StandardRewards() {
  // Both ends count: 49 percent left pays 50 coins, 50 percent pays 100 and one Other.
  return {
      {0, 49, {{game::RewardTypes::Coins, 50}}},
      {50, 100, {{game::RewardTypes::Coins, 100}, {game::RewardTypes::Other, 1}}},
  };
}

std::span<const FailureRow> FailureReasons() {
  // Order is the contract, as callers pass a bare index: 0 time, 1 water, 2 wreck.
  static constexpr FailureRow reasons[] = {{"icon_time", "时间耗尽"}, {"icon_water", "坠入水中"}, {"icon_wreck", "被击毁"}};
  return reasons;
}

}  // namespace content::catalog
