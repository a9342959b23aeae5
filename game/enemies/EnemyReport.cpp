#include "game/enemies/EnemyReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/enemies/BaseCarHealth.h"
#include "game/enemies/RoboHealth.h"
#include "game/enemies/TagHealthBar.h"

namespace game {

void ReportEnemies() {
  eng::StateReport::Add("enemies", [] {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const eng::World* world = eng::World::Current();
    if (!world) return list;
    for (const RoboHealth* robot : world->FindObjectsOfType<RoboHealth>()) {
      // The bar holds a robot's hit points; its `health` follows only the bullet hits.
      const float hitPoints = ReadBar(robot->healthBar, robot->health);
      list.push_back({{"name", robot->name()}, {"kind", "robot"}, {"health", hitPoints}, {"destroyed", robot->destroyed()}});
    }
    for (const BaseCarHealth* car : world->FindObjectsOfType<BaseCarHealth>()) {
      list.push_back({{"name", car->name()}, {"kind", "car"}, {"health", car->health}, {"destroyed", car->destroyed()}});
    }
    return list;
  });
}

}  // namespace game
