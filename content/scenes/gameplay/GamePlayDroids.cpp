#include "content/scenes/gameplay/GamePlayDroids.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace content::scenes {

void PlaceDroids(ObjectBuilder& level, const catalog::LevelRow& row) {
  eng::World& world = level.object().world();
  int number = 1;
  for (const catalog::DroidPlacement& place : row.droids) {
    eng::GameObject* droid = world.InstantiateUnder(place.templateName, level.object().transform());
    if (!droid) {
      eng::Log::Warning(std::string(row.name) + ": no template \"" + place.templateName + "\" to place");
      continue;
    }
    droid->name = std::string(place.templateName) + std::to_string(number++);
    droid->transform().SetLocalPosition(place.at);
    droid->transform().SetLocalRotation(eng::math::Euler(0, place.yaw, 0));
  }
}

}  // namespace content::scenes
