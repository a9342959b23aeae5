#include "content/scenes/gameplay/RobotLevels.h"

#include <string>

#include "content/catalog/Robots.h"
#include "content/scenes/gameplay/GamePlayHeroes.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/Text.h"
#include "game/hero/ExclusiveMainCamera.h"
#include "game/hero/LocomotionPlayer.h"
#include "game/hero/MechControll.h"
#include "game/hero/UnitMovement.h"
#include "game/hero/cameraFollow.h"
#include "game/hud/MechPrompt.h"

namespace content::scenes {
namespace {

// Has to match the name BuildRobotControls gives its set; renaming one without the other cuts the
// camera off from the controls.
constexpr const char* kRobotControlsPath = "Canvas/RobotControls";

// A held button feeding one virtual button (OnScreenButton), with its caption.
void HoldButton(eng::GameObject& parent, const char* name, const ui::Place& place, const char* caption, const char* button) {
  // The caption below is given the same size as this panel and so covers it. It is taken out of
  // raycasts so that a press reaches the held button and not the text.
  ObjectBuilder held = ui::Panel(parent, name, place, eng::Color(1, 1, 1, 0.22f));
  held.With<eng::OnScreenButton>([button](eng::OnScreenButton& b) { b.buttonName = button; });
  eng::Text& text = ui::Label(held, "Text", {{0.5f, 0.5f}, {0, 0}, place.size}, caption, 24);
  text.raycastTarget = false;
}

void PlaceMechs(ObjectBuilder& level, const catalog::LevelRow& row) {
  int number = 1;
  for (const catalog::MechPlacement& place : row.mechs) {
    eng::GameObject* mech = level.object().world().InstantiateUnder(catalog::Mech().templateName, level.object().transform());
    if (!mech) continue;
    // The number advances only for a mech that was really made, so names stay consecutive: if the
    // second of three fails, the others are Mech1 and Mech2.
    mech->name = "Mech" + std::to_string(number++);
    mech->transform().SetLocalPosition(place.at);
    mech->transform().SetLocalEulerAngles({0, place.heading, 0});
  }
}

void PlaceTanks(ObjectBuilder& level, const catalog::LevelRow& row) {
  int number = 1;
  for (const catalog::TankPlacement& place : row.tanks) {
    const std::string name = "Tank" + std::to_string(number++);
    // The route hangs under the level and not under the tank, or its points would move along with
    // the tank that drives towards them.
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
      // Points are added in catalogue order, each with its own act. A tank template without
      // UnitMovement still gets its markers, but nothing refers to them.
      if (unit) unit->targetPointsPos.push_back({marker.object(), waypoint.act});
    }
  }
}

// Tagged "MainCamera" and the only one while the level runs: the robot reads its stick by it.
void FollowCamera(ObjectBuilder& level, const catalog::LevelRow& row) {
  level.Child("RobotCamera", [&row](ObjectBuilder& camera) {
    // Starts three units above and three behind the spawn point: a spawn at (10, 0, 20) puts the
    // camera at (10, 3, 17).
    camera.Tag("MainCamera").At(row.spawn + eng::Vec3(0, 3, -3));
    camera.With<eng::Camera>([](eng::Camera& c) { c.farClipPlane = 600; });
    camera.Add<game::cameraFollow>();
    game::ExclusiveMainCamera& exclusive = camera.Add<game::ExclusiveMainCamera>();
    exclusive.shownWhileOn = {kRobotControlsPath};
    exclusive.hiddenWhileOn = {"Canvas/EagleControls", "Canvas/PlayerToogle"};
  });
}

}  // namespace

void BuildRobotControls(eng::GameObject& canvas) {
  ObjectBuilder set = ui::FullScreen(canvas, "RobotControls");
  ShownWithOnScreenScheme(set);
  Stick(set, "MoveStick", {{0, 0}, {470, 40}, {150, 150}}, "Horizontal", "Vertical");
  HoldButton(set, "Mount", {{1, 0}, {-380, 130}, {120, 70}}, "登机", game::LocomotionPlayer::kMountButton);
  HoldButton(set, "LeaveMech", {{1, 0}, {-380, 220}, {120, 70}}, "离开", game::LocomotionPlayer::kLeaveButton);
  HoldButton(set, "MechFire", {{1, 0}, {-250, 130}, {120, 70}}, "开炮", game::MechControll::kFireButton);
  set.Active(false);
  // What the mech lets the robot do now, for either scheme, above the objective's line.
  eng::Text& prompt = ui::Label(canvas, "MechPrompt", {{0.5f, 0}, {0, 110}, {600, 50}}, "", 32, ui::palette::kGold);
  canvas.AddComponent<game::MechPrompt>().Prompt = prompt;
  prompt.gameObject().SetActive(false);
}

// Runs for every robot row, played or not, so several cameras tagged "MainCamera" may exist at
// once. BuildLevel deactivates each level after this, which keeps the unused ones out of play.
void BuildRobotLevelContent(ObjectBuilder& level, const catalog::LevelRow& row) {
  PlaceMechs(level, row);
  PlaceTanks(level, row);
  FollowCamera(level, row);
}

}  // namespace content::scenes
