/*
 * Holds the tuning rows of the enemies and their placements per level as constant tables, with
 * lookups by name. Each table is a function-local static, built on the first call and then kept,
 * so the spans, pointers and references handed out stay valid while the program runs. Placements
 * refer to their kind by template name only, so a renamed row must be renamed in the level table
 * too.
 */
#include "content/catalog/Droids.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace content::catalog {

std::span<const DroidRow> Droids() {
  // Values are matched to DroidRow's fields by position, so a new or moved field means editing
  // every row. Fixed bodies have speed 0, and each wake radius is larger than the spot radius, so
  // a droid wakes before it can spot the hero.
  static const std::vector<DroidRow> droids{
      // name           body                gun               hp  speed cool  rmin rmax fov dmg  power spot wake  hull                                trim
      {"HoverDroid",    DroidBody::Hover,   DroidGun::Bolts,   30, 5.0f, 2.0f, 1, 22, 70,  4, 0.8f, 16, 26, eng::Color(0.55f, 0.6f, 0.68f, 1), eng::Color(1, 0.25f, 0.15f, 1)},
      {"HunterDroid",   DroidBody::Hover,   DroidGun::Seekers, 45, 6.5f, 2.5f, 2, 28, 60,  6, 0.6f, 18, 30, eng::Color(0.3f, 0.32f, 0.38f, 1), eng::Color(1, 0.6f, 0.1f, 1)},
      {"WheelerDroid",  DroidBody::Wheeled, DroidGun::Gatling, 50, 6.0f, 0.6f, 0, 18, 50,  1, 0.8f, 16, 26, eng::Color(0.62f, 0.5f, 0.22f, 1), eng::Color(0.15f, 0.15f, 0.15f, 1)},
      {"RammerDroid",   DroidBody::Wheeled, DroidGun::Melee,   60, 8.0f, 0.5f, 0,  3, 360, 8, 0.5f, 18, 28, eng::Color(0.7f, 0.2f, 0.15f, 1), eng::Color(0.2f, 0.2f, 0.2f, 1)},
      {"SentryDroid",   DroidBody::Fixed,   DroidGun::Seekers, 80, 0.0f, 3.0f, 2, 30, 30,  6, 1.0f, 22, 32, eng::Color(0.35f, 0.45f, 0.35f, 1), eng::Color(0.9f, 0.9f, 0.2f, 1)},
      {"LaserDroid",    DroidBody::Fixed,   DroidGun::Laser,   90, 0.0f, 2.0f, 1, 26, 20,  3, 1.0f, 22, 32, eng::Color(0.25f, 0.25f, 0.45f, 1), eng::Color(0.3f, 0.9f, 1, 1)},
  };
  return droids;
}

// Compares the text, not the pointers, and is case-sensitive; the name must not be null. Turrets
// and grounded shooters have no row here, so FindDroid("Turret") gives nullptr.
const DroidRow* FindDroid(const char* templateName) {
  for (const DroidRow& row : Droids()) {
    if (std::strcmp(row.templateName, templateName) == 0) return &row;
  }
  return nullptr;
}

const TurretRow& Turret() {
  // The range is squared: 300 reaches about 17.3 units.
  static const TurretRow turret{"Turret", 300, 40, 120, 60, -10, 0.6f, 5, eng::Color(0.4f, 0.42f, 0.4f, 1)};
  return turret;
}

const ShooterRow& GroundedShooter() {
  // Also squared: 900 means 30 units.
  static const ShooterRow shooter{"GroundedShooter", 900, 1.2f, 5, eng::Color(0.45f, 0.35f, 0.25f, 1)};
  return shooter;
}

// Far from each level's spawn and off the lines the hero fires along to its objectives, so the
// levels' own fights stay as they were; the droids wake when the hero flies out to them.
std::span<const DroidPlacement> DroidsOfLevel(const char* levelName) {
  // The height follows the body: 1.5 for hovering droids, 0.6 for wheeled ones, 0 for whatever
  // stands on the ground.
  static const std::map<std::string, std::vector<DroidPlacement>> levels{
      {"Level1", {{"HoverDroid", {-31, 1.5f, 20}, 180}}},
      {"Level2", {{"HoverDroid", {-55, 1.5f, 40}, 90}, {"WheelerDroid", {60, 0.6f, 50}, -90}}},
      {"Level3", {{"HoverDroid", {40, 1.5f, 30}, -90}, {"HoverDroid", {45, 1.5f, -10}, -90}, {"SentryDroid", {60, 0, 60}, 180}}},
      {"Level4",
       {{"HunterDroid", {-50, 1.5f, -20}, 90}, {"WheelerDroid", {50, 0.6f, 20}, -90}, {"SentryDroid", {45, 0, 50}, 180},
        {"Turret", {40, 0, -35}, -90}}},
      {"Level5",
       {{"HoverDroid", {-70, 1.5f, 10}, 90}, {"HunterDroid", {60, 1.5f, -10}, -90}, {"RammerDroid", {65, 0.6f, 60}, -90},
        {"LaserDroid", {-60, 0, 70}, 135}, {"Turret", {40, 0, 80}, 180}, {"GroundedShooter", {-75, 0, 40}, 90}}},
      {"Level6",
       {{"HunterDroid", {-70, 1.5f, 30}, 90}, {"HunterDroid", {70, 1.5f, 30}, -90}, {"HoverDroid", {-40, 1.5f, 100}, 180},
        {"WheelerDroid", {75, 0.6f, -20}, -90}, {"RammerDroid", {-75, 0.6f, -20}, 90}, {"SentryDroid", {70, 0, 80}, 225},
        {"LaserDroid", {-70, 0, 80}, 135}, {"Turret", {-60, 0, -60}, 90}, {"Turret", {60, 0, -60}, -90},
        {"GroundedShooter", {-80, 0, 50}, 90}, {"GroundedShooter", {80, 0, 50}, -90}}},
      // The robot levels: far to the sides of the robot's way, behind the tanks' routes.
      {"Level7", {{"HoverDroid", {-65, 1.5f, 40}, 90}, {"SentryDroid", {65, 0, 50}, -90}}},
      {"Level8", {{"HunterDroid", {-75, 1.5f, 20}, 90}, {"WheelerDroid", {75, 0.6f, -10}, -90}, {"Turret", {-60, 0, 55}, 135}}},
  };
  // The name becomes a std::string for the search, so it must not be null. A level without an
  // entry gets an empty span, and a loop over it places nothing.
  const auto found = levels.find(levelName);
  if (found == levels.end()) return {};
  return found->second;
}

}  // namespace content::catalog
