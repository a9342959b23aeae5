#pragma once
// The heroes, one row each: what the hero selection shows and the stats it compares, and the
// body the levels spawn.

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace content::catalog {

// A rectangle of a hero's emblem on its selection card, in card units from the emblem's centre.
struct Stroke {
  float x, y, width, height;
};

struct HeroRow {
  const char* name;
  const char* title;
  const char* role;
  const char* lockedInfo;  // shown while the hero is locked
  int speed, handling, acceleration;  // 0..100, the selection's bars
  int levelRequired;       // the progress level that unlocks the hero (1: from the start)
  eng::Color color;        // of its card
  std::vector<Stroke> emblem;
};

// Every hero, in the selection's order (the first is playable on a fresh install).
std::span<const HeroRow> Heroes();

// The body every level spawns until the heroes have their own: a capsule hull lying along the
// flight direction and a cockpit sphere, tagged "Player".
struct HeroBodyRow {
  const char* templateName;
  const char* tag;
  float hullRadius, hullHeight;  // metres
  eng::Color hull;
  eng::Vec3 cockpitAt;           // local to the hull
  float cockpitDiameter;         // metres
  eng::Color canopy;
};
const HeroBodyRow& StandInHero();

}  // namespace content::catalog
