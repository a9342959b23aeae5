#pragma once
// The droids, turrets and grounded shooters that fight back, one row per kind: the only home of
// their tuning values. Where each level places them is in its row (Levels.cpp).

#include <span>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace content::catalog {

enum class DroidBody { Hover, Wheeled, Fixed };
enum class DroidGun { Bolts, Seekers, Gatling, Laser, Melee };

struct DroidRow {
  const char* templateName;   // the droid; its debris is templateName + "Debris"
  DroidBody body;
  DroidGun gun;
  float hitPoints;
  float speed;                // hover: flying speed; wheeled: driving speed (units per second)
  float cooldown;             // seconds between shots
  float rangeMin, rangeMax;   // of the weapon
  float fov;                  // of the weapon, degrees
  float damage;               // per shot, blow, ray tick or blast
  float powerUp;              // seconds from "active" to ready, and back
  float spotRadius;           // the brain's trigger: the hero inside it is spotted
  float wakeRadius;           // the activator's sphere
  eng::Color hull, trim;
};

std::span<const DroidRow> Droids();
const DroidRow* FindDroid(const char* templateName);

// The droid shots and what their blasts do.
inline constexpr float kBoltSpeed = 16;        // units per second
inline constexpr float kBoltLifetime = 1.6f;   // seconds
inline constexpr float kSeekerSpeed = 11;
inline constexpr float kSeekerLifetime = 3.5f;
inline constexpr float kBlastRadius = 1.6f;
inline constexpr float kDebrisBurnSpeed = 0.8f;  // burn level per second

// A turret on a pedestal: yaw head, pitching barrel, one gun firing droid bolts at the hero.
struct TurretRow {
  const char* templateName;
  float range;             // squared distance of the search
  float speedTurn;         // SpeedTurn: tenths of a degree per frame
  float yawArc;            // HorizontalConstraint, degrees
  float up, down;          // pitch limits, degrees
  float fireRate;          // hundredths of aligned frames between shots
  float damage;            // per bolt blast
  eng::Color color;
};
const TurretRow& Turret();

// A grounded shooter: a gunner that fires enemy rounds at the hero within range.
struct ShooterRow {
  const char* templateName;
  float maxRange;          // squared distance
  float fireRate;          // seconds between rounds
  int damage;              // per round ("ApplyDamage")
  eng::Color color;
};
const ShooterRow& GroundedShooter();

// One droid, turret or shooter in a level, in the level's space, facing `yaw` degrees.
struct DroidPlacement {
  const char* templateName = "";
  eng::Vec3 at{};
  float yaw = 0;
};

}  // namespace content::catalog
