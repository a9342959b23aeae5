#include "content/templates/world/LevelPlaces.h"

#include "content/catalog/Weapons.h"

namespace content::templates {

LevelPlaces PlacesOf(const catalog::LevelRow& level) {
  LevelPlaces places;
  places.route.push_back(level.spawn);
  for (const catalog::ObjectiveRow& objective : level.objectives) {
    places.route.push_back(objective.finishPoint);
    places.route.push_back(objective.finishPoint + catalog::kEnemyOffsetFromBeacon);
  }
  for (const catalog::DroidPlacement& droid : level.droids) places.posts.push_back(droid.at);
  for (const catalog::MechPlacement& mech : level.mechs) places.posts.push_back(mech.at);
  for (const catalog::TankPlacement& tank : level.tanks) {
    std::vector<eng::Vec3>& drive = places.drives.emplace_back(1, tank.at);
    for (const catalog::RoutePoint& point : tank.route) drive.push_back(point.at);
  }
  return places;
}

}  // namespace content::templates
