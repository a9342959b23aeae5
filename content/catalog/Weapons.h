#pragma once
// The weapon set, one row per weapon in the order the hero carries them (its WeaponType is the
// row's index), and what their projectiles do. The only home of the weapons' tuning values.

#include <span>

#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "game/weapons/Weapon.h"

namespace content::catalog {

// How a projectile moves.
enum class Flight {
  Straight,  // driven at its speed every physics step (weapons::MoverBullet)
  Ballistic, // pushed once and falling (weapons::MoverBullet turning along its velocity)
  Rocket,    // a missile (weapons::MoverMissile), seeking when the row says so
};

// A row names what its weapon sets; what it leaves out is the default here: one projectile a
// shot, flying straight, with no lock-on, no push and no blast.
struct WeaponRow {
  const char* name = "";            // of the launcher object and the templates ("Gun" -> "GunRound")
  game::weapons::WeaponType type = game::weapons::WeaponType::Standard;
  // The launcher.
  float fireRate = 0;               // seconds; two shots are more than twice this apart
  float spread = 0;                 // hundredths of the forward axis
  int numBullet = 1;                // projectiles per shot
  int ammoMax = 0;                  // shots per magazine
  float reloadTime = 0;             // seconds
  bool seeker = false;              // locks on to targets ahead
  float forceShoot = 0;             // push of a ballistic projectile (newtons for one step)
  eng::Vec3 mount{};                // launcher position on the hero
  float pitch = 0;                  // launcher pitch, degrees (positive points down)
  // The projectile.
  Flight flight = Flight::Straight;
  const char* tag = "";             // "PlayerBullet" or "PlayerRocket": how robots and cars count it
  float speed = 0;                  // straight: units per second; rocket: the mover's speed factor
  float lifetime = 0;               // seconds
  int damage = 0;                   // warhead amount ("ApplyDamage")
  bool explosive = false;
  float explosionRadius = 0;
  float size = 0;                   // projectile diameter, scene units
  eng::Color color{};
  int poolSize = 0;                 // projectiles kept for reuse
  // Presentation.
  const char* shotSound = "";       // synthesis recipe of the shot
  eng::Color iconColor{};
};

std::span<const WeaponRow> Weapons();

// Enemies that count as objectives.
struct EnemyRow {
  const char* templateName = "";
  float hitPoints = 0;  // robots: the bar's range (10 per bullet, 20 per rocket); cars: 10 per hit
  eng::Vec3 size{};     // body, scene units
  eng::Color color{};
};
const EnemyRow& EnemyRobot();
const EnemyRow& EnemyCar();

// Where an objective's enemy stands, from its finish point: beside the beacon.
inline constexpr eng::Vec3 kEnemyOffsetFromBeacon{0, 0, 6};

// The river: a water volume that drowns the hero (centre and size, scene units).
inline constexpr eng::Vec3 kRiverCentre{0, 0, 75};
inline constexpr eng::Vec3 kRiverSize{1200, 6, 18};

}  // namespace content::catalog

namespace content::catalog {

// The hero's hit points (the HUD health bar's range) and the stand-in pilot's pace.
inline constexpr float kHeroHitPoints = 200;
inline constexpr float kStandInSpeed = 12;     // scene units per second
inline constexpr float kStandInTurnRate = 90;  // degrees per second

}  // namespace content::catalog
