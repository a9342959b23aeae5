#pragma once
// The robot levels' bodies and their tuning: the walking robot hero, the mech it climbs into, and
// the tanks that drive their routes. Where things stand in each level is in Levels().

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace content::catalog {

// The robot hero: a low-poly humanoid that walks by root motion.
struct RobotHeroRow {
  const char* templateName = "";
  const char* tag = "";
  float height = 0, width = 0;     // metres, feet to head, shoulder to shoulder
  eng::Color armour{}, joints{}, visor{};
  float walkSpeedPerUnit = 0;      // m/s for each unit of the animator's "Speed" (0..6)
  float turnPerAngularUnit = 0;    // degrees per second for each unit of "AngularSpeed"
  float walkRunAbove = 0;          // "Speed" above which it walks, below which it stands
  float plantTurnBeyond = 0;       // degrees of "Direction" beyond which a walk starts by a plant-and-turn
  eng::Vec3 camPoint{};            // the point the follow camera follows, local
  eng::Vec3 weaponsAt{};           // where its weapon set sits, local (the guns hang below it)
  eng::Vec2 crosshairRest{0.5f, 0.5f};  // the crosshair's place without the mouse: ahead of the robot in the follow view
};
const RobotHeroRow& RobotHero();

// The mech: a two-legged walker with a seat in its cockpit, a mount point at its back and a gun.
struct MechRow {
  const char* templateName = "";
  const char* shellTemplate = "";  // what its gun fires
  eng::Vec3 bodySize{};           // metres: the hull on the legs
  float legLength = 0;            // metres: hip to foot
  eng::Color hull{}, legs{}, glass{}, gun{};
  eng::Vec3 seat{};               // local: the sit point
  eng::Vec3 mountPoint{};         // local: where the robot stands to climb in
  eng::Vec3 mountTriggerSize{};   // metres
  eng::Vec3 muzzle{};             // local: the gun's end
  float shellSpeed = 0;           // m/s
  int shellDamage = 0;            // per shell, to a tank
  float shellLife = 0;            // seconds after arming
};
const MechRow& Mech();

// A tank: a hull on two tracks with a turret and a barrel.
struct TankRow {
  const char* templateName = "";
  eng::Vec3 hullSize{};           // metres
  eng::Color hull{}, tracks{}, turret{};
  float speed = 0;                // m/s (UnitMovement.m_Speed)
  float turnSpeed = 0;            // rad/s
  int health = 0;
  float turretRange = 0;          // metres within which the turret follows the hero
  float turretTurn = 0;           // TurretTurn.SpeedTurn: a tenth of a degree per frame per unit
  // Its shell gun, fired by the turret once it is on the hero and near enough.
  float gunFireRate = 0;          // countdown between shots, hundredths of frames on target
  float shellSpeed = 0;           // m/s
  float shellLifetime = 0;        // seconds
  int shellDamage = 0;            // hit points the shell's blast takes from the hero
  float shellBlastRadius = 0;     // metres
};
const TankRow& Tank();

}  // namespace content::catalog
