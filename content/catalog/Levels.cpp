#include "content/catalog/Levels.h"

namespace content::catalog {

std::span<const LevelRow> Levels() {
  static const std::vector<LevelRow> levels = {
      {
          .name = "Level1",
          .spawn = {0, 2, -30},
          .objectives = {{.finishPoint = {0, 0, 0}, .instruction = "飞到城市广场的信标"},
                         {.finishPoint = {25, 0, 30}, .instruction = "摧毁河边的敌方机器人"}},
          .world = {.seed = 1101, .flatRadius = 175, .hillHeight = 38,
                    .blocksX = 6, .blocksZ = 5, .blockSize = 34, .roadWidth = 8, .buildingMin = 8, .buildingMax = 42,
                    .parkShare = 0.2f, .bridges = 2, .harbour = true, .grass = {0.33f, 0.52f, 0.25f, 1}},
          .droids = {{.templateName = "HoverDroid", .at = {12, 1.5f, 14}, .yaw = 215}},
      },
      {
          .name = "Level2",
          .spawn = {-20, 2, -30},
          .objectives = {{.finishPoint = {-10, 0, 10}, .instruction = "截击第一辆逃逸车辆", .enemy = EnemyKind::Car},
                         {.finishPoint = {15, 0, 35}, .instruction = "截击第二辆逃逸车辆", .enemy = EnemyKind::Car},
                         {.finishPoint = {40, 0, 5}, .instruction = "回到检查点", .enemy = EnemyKind::None}},
          .timed = true, .minutes = 1, .seconds = 30,
          .giveReward = true,
          .world = {.seed = 2202, .flatRadius = 180, .hillHeight = 30,
                    .blocksX = 7, .blocksZ = 5, .blockSize = 32, .roadWidth = 9, .buildingMin = 7, .buildingMax = 36,
                    .parkShare = 0.15f, .bridges = 3, .grass = {0.36f, 0.54f, 0.26f, 1},
                    .sunYaw = 30},
          .droids = {{.templateName = "HoverDroid", .at = {3, 1.5f, 22}, .yaw = 225},
                     {.templateName = "HoverDroid", .at = {9, 1.5f, 18}, .yaw = 225},
                     {.templateName = "WheelerDroid", .at = {30, 0.6f, 18}, .yaw = -30}},
      },
      {
          .name = "Level3",
          .spawn = {0, 2, -40},
          .objectives = {{.finishPoint = {-30, 0, 0}, .instruction = "侦察港口仓库", .enemy = EnemyKind::None},
                         {.finishPoint = {-45, 0, 40}, .instruction = "摧毁港口炮台"}},
          .world = {.seed = 3303, .flatRadius = 170, .hillHeight = 44,
                    .blocksX = 5, .blocksZ = 5, .blockSize = 36, .roadWidth = 8, .buildingMin = 6, .buildingMax = 30,
                    .parkShare = 0.25f, .bridges = 1, .harbour = true, .grass = {0.31f, 0.5f, 0.27f, 1}},
          // On the way to the warehouse two hovering droids and a hunter, a sentry on the way to the
          // harbour, and round its guns a turret and a shooter. A turret's arc does not reach across due
          // south (its angles do not wrap there), so the turret faces east, towards the hero's way in.
          .droids = {{.templateName = "HoverDroid", .at = {-16, 1.5f, -17}, .yaw = 140},
                     {.templateName = "HoverDroid", .at = {-22, 1.5f, -8}, .yaw = 150},
                     {.templateName = "HunterDroid", .at = {-45, 1.5f, 12}, .yaw = 120},
                     {.templateName = "SentryDroid", .at = {-28, 0, 28}, .yaw = 200},
                     {.templateName = "Turret", .at = {-55, 0, 45}, .yaw = 100},
                     {.templateName = "GroundedShooter", .at = {-36, 0, 53}, .yaw = 210}},
      },
      {
          .name = "Level4",
          .spawn = {10, 2, -35},
          .objectives = {{.finishPoint = {10, 0, 5}, .instruction = "护送车队通过桥梁", .enemy = EnemyKind::None},
                         {.finishPoint = {-15, 0, 30}, .instruction = "清除路障"}},
          .timed = true, .seconds = 45,
          .giveReward = true,
          .world = {.seed = 4404, .flatRadius = 175, .hillHeight = 34,
                    .blocksX = 6, .blocksZ = 6, .blockSize = 34, .roadWidth = 8, .buildingMin = 8, .buildingMax = 40,
                    .parkShare = 0.2f, .bridges = 2, .grass = {0.35f, 0.5f, 0.24f, 1}},
          // On the convoy's way a hovering droid and a hunter, a sentry and a wheeled gatling on the way
          // to the roadblock, and round it a hunter, a turret (facing east, as level 3's) and a shooter.
          .droids = {{.templateName = "HoverDroid", .at = {8, 1.5f, -6}, .yaw = 180},
                     {.templateName = "HunterDroid", .at = {13, 1.5f, -1}, .yaw = 190},
                     {.templateName = "SentryDroid", .at = {-4, 0, 20}, .yaw = 135},
                     {.templateName = "WheelerDroid", .at = {-8, 0.6f, 27}, .yaw = 135},
                     {.templateName = "HunterDroid", .at = {-26, 1.5f, 18}, .yaw = 110},
                     {.templateName = "Turret", .at = {-27, 0, 33}, .yaw = 100},
                     {.templateName = "GroundedShooter", .at = {-6, 0, 40}, .yaw = 210}},
      },
      {
          .name = "Level5",
          .spawn = {-30, 2, -30},
          .objectives = {{.finishPoint = {-20, 0, 20}, .instruction = "摧毁第一座雷达站"},
                         {.finishPoint = {20, 0, 20}, .instruction = "摧毁第二座雷达站"},
                         {.finishPoint = {0, 0, 50}, .instruction = "摧毁指挥中心"}},
          .timed = true, .minutes = 2,
          .giveReward = true,
          .world = {.seed = 5535, .flatRadius = 180, .hillHeight = 48,
                    .blocksX = 6, .blocksZ = 6, .blockSize = 36, .roadWidth = 9, .buildingMin = 10, .buildingMax = 55,
                    .parkShare = 0.15f, .bridges = 2, .harbour = true, .grass = {0.3f, 0.48f, 0.24f, 1},
                    .sunYaw = 30},
          .droids = {// The first radar station: a turret on the way in, a hunter and a sentry before it, a
                     // hovering droid behind it.
                     {.templateName = "Turret", .at = {-36, 0, -8}, .yaw = 90},
                     {.templateName = "HunterDroid", .at = {-14, 1.5f, 8}, .yaw = 200},
                     {.templateName = "SentryDroid", .at = {-30, 0, 16}, .yaw = 160},
                     {.templateName = "HoverDroid", .at = {-32, 1.5f, 36}, .yaw = 150},
                     // The second: a laser on the way over, a hovering droid and a hunter before it, a
                     // grounded shooter past it.
                     {.templateName = "LaserDroid", .at = {0, 0, 30}, .yaw = 180},
                     {.templateName = "HoverDroid", .at = {12, 1.5f, 14}, .yaw = -90},
                     {.templateName = "HunterDroid", .at = {30, 1.5f, 12}, .yaw = -90},
                     {.templateName = "GroundedShooter", .at = {32, 0, 34}, .yaw = -120},
                     // The command centre: a hunter on the way in, a laser, a sentry, a turret and a shooter.
                     {.templateName = "HunterDroid", .at = {10, 1.5f, 44}, .yaw = 150},
                     {.templateName = "LaserDroid", .at = {-10, 0, 50}, .yaw = 150},
                     {.templateName = "SentryDroid", .at = {14, 0, 60}, .yaw = 200},
                     {.templateName = "Turret", .at = {-8, 0, 62}, .yaw = 150},
                     {.templateName = "GroundedShooter", .at = {-14, 0, 68}, .yaw = 150}},
      },
      {
          .name = "Level6",
          .spawn = {0, 2, -45},
          .objectives = {{.finishPoint = {-35, 0, -5}, .instruction = "夺回发电站"},
                         {.finishPoint = {35, 0, -5}, .instruction = "夺回水库"},
                         {.finishPoint = {30, 0, 45}, .instruction = "击落敌方运输机"},
                         {.finishPoint = {0, 0, 60}, .instruction = "摧毁敌方基地"}},
          .timed = true, .minutes = 3,
          .giveReward = true,
          .world = {.seed = 6626, .flatRadius = 190, .hillHeight = 52,
                    .blocksX = 7, .blocksZ = 6, .blockSize = 34, .roadWidth = 9, .buildingMin = 10, .buildingMax = 60,
                    .parkShare = 0.1f, .bridges = 3, .harbour = true, .grass = {0.32f, 0.5f, 0.23f, 1}},
          .droids = {{.templateName = "HunterDroid", .at = {-70, 1.5f, 30}, .yaw = 90},
                     {.templateName = "HunterDroid", .at = {70, 1.5f, 30}, .yaw = -90},
                     {.templateName = "HoverDroid", .at = {-40, 1.5f, 100}, .yaw = 180},
                     {.templateName = "WheelerDroid", .at = {75, 0.6f, -20}, .yaw = -90},
                     {.templateName = "RammerDroid", .at = {-75, 0.6f, -20}, .yaw = 90},
                     {.templateName = "SentryDroid", .at = {70, 0, 80}, .yaw = 225},
                     {.templateName = "LaserDroid", .at = {-70, 0, 80}, .yaw = 135},
                     {.templateName = "Turret", .at = {-60, 0, -60}, .yaw = 90},
                     {.templateName = "Turret", .at = {60, 0, -60}, .yaw = -90},
                     {.templateName = "GroundedShooter", .at = {-80, 0, 50}, .yaw = 90},
                     {.templateName = "GroundedShooter", .at = {80, 0, 50}, .yaw = -90}},
      },
      // The robot levels: the hero walks, and climbs into the mech standing before it. Their
      // worlds are smaller towns between higher hills; their droids, turrets and sentries stand on
      // the robot's way, by the mech and round the enemy robots. Level 7's droids keep their
      // spheres (wake and spot) off the line the mech fires along at the waiting tank: a mech shell
      // bursts on the first trigger it touches. A turret fires at the robot from about 10 to 15 m:
      // nearer, the robot's feet are below its barrel's reach.
      {
          .name = "Level7",
          .spawn = {0, 0, -32},
          .objectives = {{.finishPoint = {0, 0, -22}, .instruction = "走到机甲旁", .enemy = EnemyKind::None},
                         {.finishPoint = {0, 0, 24}, .instruction = "摧毁敌方机器人"}},
          .hero = HeroKind::Robot,
          .mechs = {{.at = {0, 0, -20}}},
          .tanks = {{.at = {-34, 0, -4}, .heading = 90,
                     .route = {{{3, 0, -4}, "wait"}, {{30, 0, -4}, ""}, {{-30, 0, -4}, ""}}}},
          .world = {.seed = 7707, .flatRadius = 160, .hillHeight = 56,
                    .blocksX = 5, .blocksZ = 4, .blockSize = 34, .roadWidth = 9, .buildingMin = 8, .buildingMax = 34,
                    .parkShare = 0.25f, .bridges = 2, .grass = {0.34f, 0.5f, 0.26f, 1}},
          .droids = {{.templateName = "Turret", .at = {-8, 0, -8}, .yaw = 160},
                     {.templateName = "HoverDroid", .at = {-6, 1.5f, 21}, .yaw = 90},
                     {.templateName = "HoverDroid", .at = {8, 1.5f, 22}, .yaw = 180},
                     {.templateName = "SentryDroid", .at = {9, 0, 31}, .yaw = -135}},
      },
      {
          .name = "Level8",
          .spawn = {0, 0, -32},
          .objectives = {{.finishPoint = {0, 0, 0}, .instruction = "摧毁第一个敌方机器人"},
                         {.finishPoint = {0, 0, 30}, .instruction = "摧毁第二个敌方机器人"}},
          .timed = true, .minutes = 3,
          .giveReward = true,
          .hero = HeroKind::Robot,
          .mechs = {{.at = {-8, 0, -24}}},
          .tanks = {{.at = {40, 0, 12}, .heading = -90, .route = {{{-40, 0, 12}, ""}, {{40, 0, 12}, "wait"}}},
                    {.at = {-40, 0, 45}, .heading = 90, .route = {{{40, 0, 45}, "wait"}, {{-40, 0, 45}, ""}}}},
          .world = {.seed = 8828, .flatRadius = 165, .hillHeight = 60,
                    .blocksX = 7, .blocksZ = 5, .blockSize = 34, .roadWidth = 9, .buildingMin = 8, .buildingMax = 40,
                    .parkShare = 0.2f, .bridges = 2, .harbour = true, .grass = {0.32f, 0.49f, 0.25f, 1}},
          .droids = {{.templateName = "HoverDroid", .at = {-13, 1.5f, -20}, .yaw = 90},
                     {.templateName = "HunterDroid", .at = {-10, 1.5f, -6}, .yaw = 100},
                     {.templateName = "HunterDroid", .at = {10, 1.5f, -4}, .yaw = 180},
                     {.templateName = "Turret", .at = {-12, 0, 24}, .yaw = 110},
                     {.templateName = "HoverDroid", .at = {-8, 1.5f, 28}, .yaw = 90},
                     {.templateName = "LaserDroid", .at = {9, 0, 38}, .yaw = -120},
                     {.templateName = "SentryDroid", .at = {-7, 0, 38}, .yaw = 150}},
      },
  };
  return levels;
}

int LevelCount() { return static_cast<int>(Levels().size()); }

int LevelGridButtons() { return (LevelCount() + kLevelGridColumns - 1) / kLevelGridColumns * kLevelGridColumns; }

int FirstLevelOf(HeroKind hero) {
  for (int i = 0; i < LevelCount(); ++i) {
    // Turns the row index into a level number: the first Robot row is at index 6, so the result is
    // 7.
    if (Levels()[static_cast<size_t>(i)].hero == hero) return i + 1;
  }
  return 0;
}

std::vector<game::Reward_Data> StandardRewards() {
  using game::RewardTypes;
  return {
      {.MinTime = 0, .MaxTime = 49, .RewardInfo = {{.RewardType = RewardTypes::Coins, .RewardAmount = 50}}},
      {.MinTime = 50, .MaxTime = 100,
       .RewardInfo = {{.RewardType = RewardTypes::Coins, .RewardAmount = 100},
                      {.RewardType = RewardTypes::Other, .RewardAmount = 1}}},
  };
}

std::span<const FailureRow> FailureReasons() {
  static constexpr FailureRow reasons[] = {{.icon = "icon_time", .reason = "时间耗尽"},
                                           {.icon = "icon_water", .reason = "坠入水中"},
                                           {.icon = "icon_wreck", .reason = "被击毁"}};
  return reasons;
}

}  // namespace content::catalog
