#include "content/scenes/gameplay/RobotLevels.h"

#include <string>

#include "content/catalog/Robots.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/hero/ExclusiveMainCamera.h"
#include "game/hero/UnitMovement.h"
#include "game/hero/cameraFollow.h"

namespace content::scenes {
namespace {

void PlaceMechs(ObjectBuilder& level, const catalog::LevelRow& row) {
  int number = 1;
  for (const catalog::MechPlacement& place : row.mechs) {
    eng::GameObject* mech = level.object().world().InstantiateUnder(catalog::Mech().templateName, level.object().transform());
    if (!mech) continue;
    mech->name = "Mech" + std::to_string(number++);
    mech->transform().SetLocalPosition(place.at);
    mech->transform().SetLocalEulerAngles({0, place.heading, 0});
  }
}

void PlaceTanks(ObjectBuilder& level, const catalog::LevelRow& row) {
  int number = 1;
  for (const catalog::TankPlacement& place : row.tanks) {
    const std::string name = "Tank" + std::to_string(number++);
    ObjectBuilder route = level.Child(name + "Route");
    eng::GameObject* tank = level.object().world().InstantiateUnder(catalog::Tank().templateName, level.object().transform());
    if (!tank) continue;
    tank->name = name;
    tank->transform().SetLocalPosition(place.at);
    tank->transform().SetLocalEulerAngles({0, place.heading, 0});
    game::UnitMovement* unit = tank->GetComponent<game::UnitMovement>();
    int point = 1;
    for (const catalog::RoutePoint& waypoint : place.route) {
      ObjectBuilder marker = route.Child("Point" + std::to_string(point++)).At(waypoint.at);
      if (unit) unit->targetPointsPos.push_back({marker.object(), waypoint.act});
    }
  }
}

// Tagged "MainCamera" and the only one while the level runs: the robot reads its stick by it.
void FollowCamera(ObjectBuilder& level, const catalog::LevelRow& row) {
  level.Child("RobotCamera", [&row](ObjectBuilder& camera) {
    camera.Tag("MainCamera").At(row.spawn + eng::Vec3(0, 3, -3));
    camera.With<eng::Camera>([](eng::Camera& c) { c.farClipPlane = 600; });
    camera.Add<game::cameraFollow>();
    camera.Add<game::ExclusiveMainCamera>();
  });
}

}  // namespace

void BuildRobotLevelContent(ObjectBuilder& level, const catalog::LevelRow& row) {
  PlaceMechs(level, row);
  PlaceTanks(level, row);
  FollowCamera(level, row);
}

}  // namespace content::scenes
