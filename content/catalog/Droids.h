#pragma once
// The droids, turrets and grounded shooters that fight back, one row per kind: the only home of
// their tuning values. Where each level places them is in its row (Levels.cpp).

#include <span>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace content::catalog {

enum class DroidBody { Hover, Wheeled, Fixed };
enum class DroidGun { Bolts, Seekers, Gatling, Laser, Melee };

// A row names what its droid sets; what it leaves out is the default here: a hovering droid
// firing bolts, standing still, its weapon reaching from its muzzle.
struct DroidRow {
  const char* templateName = "";  // the droid; its debris is templateName + "Debris"
  DroidBody body = DroidBody::Hover;
  DroidGun gun = DroidGun::Bolts;
  float hitPoints = 0;
  float speed = 0;                // hover: flying speed; wheeled: driving speed (units per second)
  float cooldown = 0;             // seconds between shots
  float rangeMin = 0, rangeMax = 0;  // of the weapon
  float fov = 0;                  // of the weapon, degrees
  float damage = 0;               // per shot, blow, ray tick or blast
  float powerUp = 0;              // seconds from "active" to ready, and back
  float spotRadius = 0;           // the brain's trigger: the hero inside it is spotted
  float wakeRadius = 0;           // the activator's sphere
  eng::Color hull{}, trim{};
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
  const char* templateName = "";
  float range = 0;         // squared distance of the search
  float speedTurn = 0;     // SpeedTurn: tenths of a degree per frame
  float yawArc = 0;        // HorizontalConstraint, degrees
  float up = 0, down = 0;  // pitch limits, degrees
  float fireRate = 0;      // hundredths of aligned frames between shots
  float damage = 0;        // per bolt blast
  eng::Color color{};
};
const TurretRow& Turret();

// A grounded shooter: a gunner that fires enemy rounds at the hero within range.
struct ShooterRow {
  const char* templateName = "";
  float maxRange = 0;      // squared distance
  float fireRate = 0;      // seconds between rounds
  int damage = 0;          // per round ("ApplyDamage")
  eng::Color color{};
};
const ShooterRow& GroundedShooter();

// One droid, turret or shooter in a level, in the level's space, facing `yaw` degrees.
struct DroidPlacement {
  const char* templateName = "";
  eng::Vec3 at{};
  float yaw = 0;
};

}  // namespace content::catalog
