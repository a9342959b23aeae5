#pragma once
// The places of a level that its world keeps open, read off its catalogue rows: the spawn point,
// each objective's beacon and enemy, the droids' posts, the mechs, and the ways the tanks drive.

#include <vector>

#include "content/catalog/Levels.h"
#include "content/templates/world/CityPlan.h"

namespace content::templates {

struct LevelPlaces {
  std::vector<eng::Vec3> route;   // the spawn point, then each beacon and its enemy, in order
  std::vector<eng::Vec3> posts;   // droids and mechs
  std::vector<std::vector<eng::Vec3>> drives;  // each tank: where it stands, then its route

  OpenPlaces open() const { return {route, posts, drives}; }
};

LevelPlaces PlacesOf(const catalog::LevelRow& level);

}  // namespace content::templates
