/*
 * Turns a fixed table of level designs into scene objects and the records that describe them. For
 * each design, BuildLevels creates a level object with a spawn point, then one beacon and a few
 * enemy blocks per objective, and copies the timing and reward settings. Positions in the table
 * are local to the level object. Levels and finish points are left inactive, so both have to be
 * switched on for a beacon to show.
 */
#include "content/gameplay/GamePlayLevels.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content::gameplay {
namespace {

struct ObjectiveDesign {
  eng::Vec3 finishPoint;
  const char* instruction;
};

// In the table, levels that are not timed have zero minutes and seconds and give no reward, as the
// reward bands are measured in time left.
struct LevelDesign {
  const char* name;
  eng::Vec3 spawn;
  std::vector<ObjectiveDesign> objectives;
  bool timed;
  int minutes;
  int seconds;
  bool giveReward;
};

// Bands by the share of the level time left (percent, inclusive).
std::vector<game::Reward_Data> StandardRewards() {
  // The bands meet without overlapping. In Level2, which lasts 90 seconds, 45 seconds left is 50
  // percent and falls in the upper band.
  return {
      {0, 49, {{game::RewardTypes::Coins, 50}}},
      {50, 100, {{game::RewardTypes::Coins, 100}, {game::RewardTypes::Other, 1}}},
  };
}

const std::vector<LevelDesign>& Designs() {
  // Row order becomes record order. Adding or removing a row also means changing PlayableLevels in
  // BuildGamePlayScene, which is set to 6.
  static const std::vector<LevelDesign> designs = {
      {"Level1", {0, 2, -30}, {{{0, 0, 0}, "飞到城市广场的信标"}, {{25, 0, 30}, "摧毁河边的敌方机器人"}}, false, 0, 0, false},
      {"Level2", {-20, 2, -30},
       {{{-10, 0, 10}, "截击第一辆逃逸车辆"}, {{15, 0, 35}, "截击第二辆逃逸车辆"}, {{40, 0, 5}, "回到检查点"}},
       true, 1, 30, true},
      {"Level3", {0, 2, -40}, {{{-30, 0, 0}, "侦察港口仓库"}, {{-45, 0, 40}, "摧毁港口炮台"}}, false, 0, 0, false},
      {"Level4", {10, 2, -35}, {{{10, 0, 5}, "护送车队通过桥梁"}, {{-15, 0, 30}, "清除路障"}}, true, 0, 45, true},
      {"Level5", {-30, 2, -30},
       {{{-20, 0, 20}, "摧毁第一座雷达站"}, {{20, 0, 20}, "摧毁第二座雷达站"}, {{0, 0, 50}, "摧毁指挥中心"}},
       true, 2, 0, true},
      {"Level6", {0, 2, -45},
       {{{-35, 0, -5}, "夺回发电站"}, {{35, 0, -5}, "夺回水库"}, {{30, 0, 45}, "击落敌方运输机"}, {{0, 0, 60}, "摧毁敌方基地"}},
       true, 3, 0, true},
  };
  return designs;
}

std::shared_ptr<eng::Material> Coloured(const char* name, eng::Color color) {
  auto material = std::make_shared<eng::Material>(name);
  material->SetColor(color);
  return material;
}

// A glowing beacon that marks where the objective is.
eng::GameObject& FinishPoint(eng::Scene& scene, eng::GameObject& level, int number, const eng::Vec3& at) {
  // Created on the first call and shared by every beacon, so recolouring this material recolours
  // them all.
  static const auto beacon = Coloured("Beacon", eng::Color(1.0f, 0.85f, 0.1f, 1.0f));
  static const auto pad = Coloured("BeaconPad", eng::Color(0.95f, 0.55f, 0.05f, 1.0f));
  eng::GameObject& point = scene.CreateObject("FinishPoint" + std::to_string(number), &level.transform());
  point.transform().SetLocalPosition(at);
  eng::GameObject& column = scene.CreateObject("Beacon", &point.transform());
  // Half the column's height of 8, so it stands on the ground instead of sinking into it. The pad
  // below is raised by half its thickness likewise.
  column.transform().SetLocalPosition({0, 4, 0});
  column.AddComponent<eng::MeshRenderer>(eng::Mesh::Cylinder(0.6f, 8)).SetSharedMaterial(beacon);
  eng::GameObject& base = scene.CreateObject("Pad", &point.transform());
  base.transform().SetLocalPosition({0, 0.05f, 0});
  base.AddComponent<eng::MeshRenderer>(eng::Mesh::Cylinder(3, 0.1f)).SetSharedMaterial(pad);
  point.SetActive(false);
  return point;
}

// Enemy-coloured blocks near an objective, so each level's area looks different.
void Targets(eng::Scene& scene, eng::GameObject& level, const eng::Vec3& near, int count) {
  static const auto enemy = Coloured("EnemyHull", eng::Color(0.75f, 0.12f, 0.1f, 1.0f));
  for (int i = 0; i < count; ++i) {
    eng::GameObject& target = scene.CreateObject("Target", &level.transform());
    target.tag = "Enemy";
    // Blocks step away diagonally: offsets are (4, 1, 3), (7, 1, 1) and (10, 1, -1). A height of 1
    // rests a block 2 units tall on the ground.
    target.transform().SetLocalPosition(near + eng::Vec3(4.0f + 3.0f * i, 1, 3.0f - 2.0f * i));
    target.AddComponent<eng::MeshRenderer>(eng::Mesh::Box({2, 2, 3})).SetSharedMaterial(enemy);
  }
}

}  // namespace

std::vector<game::Level_Data> BuildLevels(eng::Scene& scene, eng::GameObject& levels) {
  std::vector<game::Level_Data> records;
  for (const LevelDesign& design : Designs()) {
    eng::GameObject& level = scene.CreateObject(design.name, &levels.transform());
    game::Level_Data record;
    record.LevelObject = level;
    eng::GameObject& spawn = scene.CreateObject("SpawnPoint", &level.transform());
    spawn.transform().SetLocalPosition(design.spawn);
    // Pairs the template name with the place to spawn it. The name must be the one
    // RegisterGamePlayAssets registers.
    record.Items.push_back({eng::TemplateRef{kHeroTemplate}, spawn});
    int number = 1;
    for (const ObjectiveDesign& objective : design.objectives) {
      record.Objectives.push_back({FinishPoint(scene, level, number, objective.finishPoint), objective.instruction});
      // Gives 2, 3, 1 and 2 blocks for objectives 1 to 4.
      Targets(scene, level, objective.finishPoint, 1 + number % 3);
      ++number;
    }
    record.isTimeBased = design.timed;
    record.Minutes = design.minutes;
    record.Seconds = design.seconds;
    record.GiveReward = design.giveReward;
    if (design.giveReward) record.RewardLevels = StandardRewards();
    level.SetActive(false);
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace content::gameplay
