#pragma once
// The heroes, one row each: what the hero selection shows and the stats it compares, and the
// body the levels spawn.

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "content/catalog/Levels.h"
#include "engine/render/Color.h"

namespace content::catalog {

// A rectangle of a hero's emblem on its selection card, in card units from the emblem's centre.
struct Stroke {
  float x = 0, y = 0, width = 0, height = 0;
};

// A row names what its hero sets; what it leaves out is the default here: a flying hero, free
// from the start.
struct HeroRow {
  const char* name = "";
  const char* title = "";
  const char* role = "";
  const char* lockedInfo = "";   // shown while the hero is locked
  int speed = 0, handling = 0, acceleration = 0;  // 0..100, the selection's bars
  int levelRequired = 1;         // the progress level that unlocks the hero (1: from the start)
  eng::Color color{};            // of its card
  std::vector<Stroke> emblem{};  // x, y, width, height each
  HeroKind kind = HeroKind::Eagle;  // the robot's play button starts the first robot level
};

// Every hero, in the selection's order (the first is playable on a fresh install).
std::span<const HeroRow> Heroes();

// The body every level spawns until the heroes have their own: a capsule hull lying along the
// flight direction and a cockpit sphere, tagged "Player".
struct HeroBodyRow {
  const char* templateName = "";
  const char* tag = "";
  float hullRadius = 0, hullHeight = 0;  // metres
  eng::Color hull{};
  eng::Vec3 cockpitAt{};         // local to the hull
  float cockpitDiameter = 0;     // metres
  eng::Color canopy{};
};
const HeroBodyRow& StandInHero();

// The eagle, the flying hero of the hero-switch levels: a helicopter-like craft with a main and a
// tail rotor. Its flight tuning is the flight model's own defaults (HelicopterPhysicSettings).
struct EagleRow {
  const char* templateName = "";
  const char* flightModelTemplate = "";  // the player's physics model, copied for each eagle
  const char* tag = "";
  float mass = 0;                   // kilograms
  float drag = 0, angularDrag = 0;  // per second: settle the lift's pull and the turns
  eng::Vec3 colliderSize{};         // metres, along x, y, z (nose forward)
  eng::Vec3 colliderCentre{};
  eng::Color body{}, belly{}, trim{}, canopy{}, rotor{};
  float mainRotorSpan = 0, tailRotorSpan = 0;  // metres, blade tip to tip
  const char* engineSound = "";     // a looping hum whose pitch follows the engine
};
const EagleRow& Eagle();

// The police car the eagle turns into: a wheeled body driven by the same axes.
struct PoliceCarRow {
  const char* templateName = "";
  const char* tag = "";
  float mass = 0;               // kilograms
  eng::Vec3 bodySize{};         // metres (x wide, y high, z long)
  float wheelRadius = 0, wheelWidth = 0;
  float wheelBase = 0, track = 0;  // metres between the axles, between the wheels of an axle
  float suspensionRest = 0;     // metres of travel at rest
  float wheelMountHeight = 0;   // metres below the body's centre where the suspension starts
  float suspensionStiffness = 0, suspensionDamping = 0;
  float engineForce = 0;        // newtons at full throttle, over the rear wheels
  float brakeForce = 0;         // per wheel at full brake
  float wheelGrip = 0;          // tyre friction: how hard the wheels hold the road
  float maxSteer = 0;           // degrees at full lock
  eng::Color paint{}, trim{}, glass{}, tyre{}, redLight{}, blueLight{};
};
const PoliceCarRow& PoliceCar();

// Where a form's follow camera looks from: its place in the rig, behind and above the form.
struct FollowViewRow {
  eng::Vec3 offset{};        // metres, in the rig (z forward)
  float pitch = 0;           // degrees down
  float positionFollow = 0;  // FollowTargetCamera.PositionFolowForce
  float rotationFollow = 0;  // FollowTargetCamera.RotationFolowForce
};
const FollowViewRow& EagleView();
const FollowViewRow& PoliceCarView();

// Metres from the driven form to the minimap's rim.
inline constexpr float kMinimapRange = 120;
inline constexpr eng::Color kMinimapEnemy{1, 0.2f, 0.15f, 1};
inline constexpr eng::Color kMinimapBeacon{1, 0.85f, 0.1f, 1};

// The radar: its range (and the height its camera keeps above what it draws), and its icons.
inline constexpr float kRadarDistance = 100;
struct RadarIconRow {
  const char* templateName = "";
  float size = 0;      // canvas units, before the radar's scale of 2
  eng::Color color{};
};
const RadarIconRow& RadarBlip();
const RadarIconRow& RadarArrow();

}  // namespace content::catalog
