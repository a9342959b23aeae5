#include "content/catalog/Droids.h"

#include <cstring>
#include <vector>

namespace content::catalog {

std::span<const DroidRow> Droids() {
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

const DroidRow* FindDroid(const char* templateName) {
  for (const DroidRow& row : Droids()) {
    if (std::strcmp(row.templateName, templateName) == 0) return &row;
  }
  return nullptr;
}

const TurretRow& Turret() {
  static const TurretRow turret{"Turret", 300, 40, 120, 60, -10, 0.6f, 5, eng::Color(0.4f, 0.42f, 0.4f, 1)};
  return turret;
}

const ShooterRow& GroundedShooter() {
  static const ShooterRow shooter{"GroundedShooter", 900, 1.2f, 5, eng::Color(0.45f, 0.35f, 0.25f, 1)};
  return shooter;
}

}  // namespace content::catalog
