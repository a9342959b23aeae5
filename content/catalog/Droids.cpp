#include "content/catalog/Droids.h"

#include <cstring>
#include <vector>

namespace content::catalog {

std::span<const DroidRow> Droids() {
  static const std::vector<DroidRow> droids{
      {.templateName = "HoverDroid",
       .hitPoints = 30, .speed = 5.0f, .cooldown = 2.0f, .rangeMin = 1, .rangeMax = 22, .fov = 70, .damage = 4,
       .powerUp = 0.8f, .spotRadius = 16, .wakeRadius = 26,
       .hull = {0.55f, 0.6f, 0.68f, 1}, .trim = {1, 0.25f, 0.15f, 1}},
      {.templateName = "HunterDroid", .gun = DroidGun::Seekers,
       .hitPoints = 45, .speed = 6.5f, .cooldown = 2.5f, .rangeMin = 2, .rangeMax = 28, .fov = 60, .damage = 6,
       .powerUp = 0.6f, .spotRadius = 18, .wakeRadius = 30,
       .hull = {0.3f, 0.32f, 0.38f, 1}, .trim = {1, 0.6f, 0.1f, 1}},
      {.templateName = "WheelerDroid", .body = DroidBody::Wheeled, .gun = DroidGun::Gatling,
       .hitPoints = 50, .speed = 6.0f, .cooldown = 0.6f, .rangeMax = 18, .fov = 50, .damage = 1,
       .powerUp = 0.8f, .spotRadius = 16, .wakeRadius = 26,
       .hull = {0.62f, 0.5f, 0.22f, 1}, .trim = {0.15f, 0.15f, 0.15f, 1}},
      {.templateName = "RammerDroid", .body = DroidBody::Wheeled, .gun = DroidGun::Melee,
       .hitPoints = 60, .speed = 8.0f, .cooldown = 0.5f, .rangeMax = 3, .fov = 360, .damage = 8,
       .powerUp = 0.5f, .spotRadius = 18, .wakeRadius = 28,
       .hull = {0.7f, 0.2f, 0.15f, 1}, .trim = {0.2f, 0.2f, 0.2f, 1}},
      {.templateName = "SentryDroid", .body = DroidBody::Fixed, .gun = DroidGun::Seekers,
       .hitPoints = 80, .cooldown = 3.0f, .rangeMin = 2, .rangeMax = 30, .fov = 30, .damage = 6,
       .powerUp = 1.0f, .spotRadius = 22, .wakeRadius = 32,
       .hull = {0.35f, 0.45f, 0.35f, 1}, .trim = {0.9f, 0.9f, 0.2f, 1}},
      {.templateName = "LaserDroid", .body = DroidBody::Fixed, .gun = DroidGun::Laser,
       .hitPoints = 90, .cooldown = 2.0f, .rangeMin = 1, .rangeMax = 26, .fov = 20, .damage = 3,
       .powerUp = 1.0f, .spotRadius = 22, .wakeRadius = 32,
       .hull = {0.25f, 0.25f, 0.45f, 1}, .trim = {0.3f, 0.9f, 1, 1}},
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
  static const TurretRow turret{.templateName = "Turret", .range = 300, .speedTurn = 40, .yawArc = 120,
                                .up = 60, .down = -10, .fireRate = 0.6f, .damage = 5,
                                .color = {0.4f, 0.42f, 0.4f, 1}};
  return turret;
}

const ShooterRow& GroundedShooter() {
  static const ShooterRow shooter{.templateName = "GroundedShooter", .maxRange = 900, .fireRate = 1.2f, .damage = 5,
                                  .color = {0.45f, 0.35f, 0.25f, 1}};
  return shooter;
}

}  // namespace content::catalog
