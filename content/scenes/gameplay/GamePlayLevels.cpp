#include "content/scenes/gameplay/GamePlayLevels.h"

#include <memory>
#include <string>

#include "content/catalog/Heroes.h"
#include "content/catalog/Levels.h"
#include "content/catalog/Robots.h"
#include "content/catalog/Weapons.h"
#include "content/scenes/gameplay/GamePlayDroids.h"
#include "content/scenes/gameplay/RobotLevels.h"
#include "content/templates/Materials.h"
#include "content/templates/world/LevelPlaces.h"
#include "content/templates/world/LevelWorld.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/MinimapItem.h"
#include "game/flow/BeaconTrigger.h"
#include "game/flow/GameManager.h"
#include "game/hud/RadarSystem.h"

namespace content::scenes {
namespace {

// Made once per build of the scene and shared by every level in it.
struct LevelMaterials {
  std::shared_ptr<eng::Material> beacon = templates::Coloured("Beacon", eng::Color(1.0f, 0.85f, 0.1f, 1.0f));
  std::shared_ptr<eng::Material> pad = templates::Coloured("BeaconPad", eng::Color(0.95f, 0.55f, 0.05f, 1.0f));
};

// A glowing beacon that marks where the objective is; one that is reached, not fought for, is
// a trigger volume the hero flies into.
eng::GameObject& FinishPoint(ObjectBuilder& level, int number, const catalog::ObjectiveRow& objective,
                             const LevelMaterials& look) {
  ObjectBuilder point = level.Child("FinishPoint" + std::to_string(number)).At(objective.finishPoint);
  if (objective.enemy == catalog::EnemyKind::None) {
    // On "Ignore Raycast", so that the flight model's ground probe and the guns' aim pass it.
    point.Layer(eng::layers::kIgnoreRaycast);
    point.With<eng::BoxCollider>([](eng::BoxCollider& volume) {
      volume.isTrigger = true;
      volume.size = catalog::kBeaconReachSize;
      volume.center = {0, catalog::kBeaconReachSize.y / 2, 0};
    });
    point.Add<game::BeaconTrigger>();
  }
  point.Child("Beacon", [&](ObjectBuilder& column) {
    column.At({0, 4, 0}).Add<eng::MeshRenderer>(eng::Mesh::Cylinder(0.6f, 8)).SetSharedMaterial(look.beacon);
  });
  point.Child("Pad", [&](ObjectBuilder& base) {
    base.At({0, 0.05f, 0}).Add<eng::MeshRenderer>(eng::Mesh::Cylinder(3, 0.1f)).SetSharedMaterial(look.pad);
  });
  // The beacon shows on the minimap while it is the current objective.
  point.With<eng::MinimapItem>([](eng::MinimapItem& dot) { dot.color = catalog::kMinimapBeacon; });
  return point.Active(false);
}

// The enemy whose destruction completes an objective, beside its beacon: a car where the
// objective is a vehicle to intercept, a robot everywhere else.
void Enemy(ObjectBuilder& level, int number, const catalog::ObjectiveRow& objective) {
  if (objective.enemy == catalog::EnemyKind::None) return;
  const catalog::EnemyRow& row = objective.enemy == catalog::EnemyKind::Car ? catalog::EnemyCar() : catalog::EnemyRobot();
  eng::GameObject* enemy = level.object().world().InstantiateUnder(row.templateName, level.object().transform());
  if (!enemy) return;
  enemy->name = std::string(row.templateName) + std::to_string(number);
  enemy->transform().SetLocalPosition(objective.finishPoint + catalog::kEnemyOffsetFromBeacon);
  // On the radar and the minimap while it stands.
  enemy->AddComponent<game::radar::RadarItem>();
  enemy->AddComponent<eng::MinimapItem>().color = catalog::kMinimapEnemy;
}

// The level's terrain and city, kept open where the level is played.
void BuildLevelWorld(ObjectBuilder& level, const catalog::LevelRow& row) {
  const templates::LevelPlaces places = templates::PlacesOf(row);
  templates::BuildLevelWorld(level, row.world, places.open());
}

game::Level_Data BuildLevel(ObjectBuilder& levels, const catalog::LevelRow& row, const LevelMaterials& look,
                            bool chosen) {
  ObjectBuilder level = levels.Child(row.name);
  game::Level_Data record;
  record.LevelObject = level.object();
  eng::GameObject& spawn = level.Child("SpawnPoint").At(row.spawn);
  const bool robot = row.hero == catalog::HeroKind::Robot;
  record.Items.push_back({eng::TemplateRef{robot ? catalog::RobotHero().templateName : catalog::Eagle().templateName}, spawn});
  if (robot) BuildRobotLevelContent(level, row);
  int number = 1;
  for (const catalog::ObjectiveRow& objective : row.objectives) {
    record.Objectives.push_back({FinishPoint(level, number, objective, look), objective.instruction});
    Enemy(level, number, objective);
    ++number;
  }
  PlaceDroids(level, row);
  record.isTimeBased = row.timed;
  record.Minutes = row.minutes;
  record.Seconds = row.seconds;
  record.GiveReward = row.giveReward;
  if (row.giveReward) record.RewardLevels = catalog::StandardRewards();
  if (chosen) BuildLevelWorld(level, row);
  level.Active(false);
  return record;
}

}  // namespace

std::vector<game::Level_Data> BuildLevels(ObjectBuilder& levels) {
  const LevelMaterials look;
  std::vector<game::Level_Data> records;
  // The scene is built anew for every level played (the controller's next scene is this one), so
  // only the chosen level grows its world: eight cities at every load would be seven too many.
  const int chosen = game::GameManager::Instance().CurrentLevel;
  int number = 1;
  for (const catalog::LevelRow& row : catalog::Levels()) records.push_back(BuildLevel(levels, row, look, number++ == chosen));
  return records;
}

}  // namespace content::scenes
