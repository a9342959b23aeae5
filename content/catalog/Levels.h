#pragma once
// The levels, one row each: the only place that says how many levels there are and how each one
// plays, the world it is played in and what fights back in it (LEVELS.md describes them). Adding
// a level is adding a row to `Levels()` and its playthrough, content/playthroughs/levelN.jsonl;
// the level selection and the gameplay scene follow.

#include <span>
#include <vector>

#include "content/catalog/Droids.h"
#include "content/catalog/Worlds.h"
#include "engine/math/Math.h"
#include "game/flow/LevelRecords.h"

namespace content::catalog {

// What must be destroyed to complete an objective (it stands beside the beacon); None: the
// objective is reached by flying (or driving) into its beacon.
enum class EnemyKind { Robot, Car, None };

// The volume around a beacon that the hero must enter to reach it, metres.
inline constexpr eng::Vec3 kBeaconReachSize{10, 60, 10};

struct ObjectiveRow {
  eng::Vec3 finishPoint{};       // where its beacon stands, in the level's space
  const char* instruction = "";  // shown in the HUD while it is the current objective
  EnemyKind enemy = EnemyKind::Robot;
};

// Which hero a level is played with: the eagle (it turns into the police car) or the robot on
// foot (it climbs into the level's mechs).
enum class HeroKind { Eagle, Robot };

// A mech standing in a robot level, facing `heading` degrees about the vertical.
struct MechPlacement {
  eng::Vec3 at{};
  float heading = 0;
};

// A waypoint of a tank's route: "" to drive through, "wait" to stand there for a while.
struct RoutePoint {
  eng::Vec3 at{};
  const char* act = "";
};

// A tank in a robot level: where it starts, facing `heading`, and the loop it drives.
struct TankPlacement {
  eng::Vec3 at{};
  float heading = 0;
  std::vector<RoutePoint> route{};
};

// A row names what its level sets: an untimed level without rewards, played by the eagle without
// mechs or tanks, leaves those out.
struct LevelRow {
  const char* name = "";                   // of the level's object under "Levels"
  eng::Vec3 spawn{};                       // where the hero appears
  std::vector<ObjectiveRow> objectives{};  // in order
  bool timed = false;
  int minutes = 0, seconds = 0;            // the countdown of a timed level
  bool giveReward = false;                 // rewards by the standard bands (StandardRewards)
  HeroKind hero = HeroKind::Eagle;
  std::vector<MechPlacement> mechs{};      // robot levels: mechs to climb into
  std::vector<TankPlacement> tanks{};      // robot levels: tanks on their routes
  WorldRow world{};                        // the terrain, city and sun it is played in
  // The droids, turrets and grounded shooters that fight back: on the way between the objectives
  // and round them; they wake when the hero comes near.
  std::vector<DroidPlacement> droids{};
};

// Every level, in play order (level 1 first).
std::span<const LevelRow> Levels();
int LevelCount();
// The first level (1 = the first) played with `hero`; 0 when none is.
int FirstLevelOf(HeroKind hero);

// Bands by the share of the level time left (percent, inclusive).
std::vector<game::Reward_Data> StandardRewards();

// Why a level was lost, by the index `GameLoose` is given: icon and text shown.
struct FailureRow {
  const char* icon = "";
  const char* reason = "";
};
std::span<const FailureRow> FailureReasons();

// Seconds between the outcome and its panel.
inline constexpr float kGameWinDelay = 2;
inline constexpr float kGameLooseDelay = 2;

// The level-selection grid: how many buttons a row holds, and so how many buttons there are, a
// button for each level and whole rows (those past the last level say "coming soon").
inline constexpr int kLevelGridColumns = 4;
int LevelGridButtons();

}  // namespace content::catalog
