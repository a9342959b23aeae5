#include "content/scenes/gameplay/GamePlayHeroes.h"

#include "content/catalog/Heroes.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/flow/Eagle_GameController.h"
#include "game/flow/GameController.h"
#include "game/hero/FollowTargetCamera.h"
#include "game/hud/RadarSystem.h"
#include "game/settings/ControlSettings.h"

namespace content::scenes {
namespace {

using namespace ui;

// A follow rig with its camera behind and above the followed form, looking down at it.
eng::GameObject& CameraRig(eng::Scene& scene, const char* rigName, const char* cameraName, const catalog::FollowViewRow& view) {
  ObjectBuilder rig = Build(scene, rigName);
  rig.With<game::FollowTargetCamera>([&view](game::FollowTargetCamera& follow) {
    follow.PositionFolowForce = view.positionFollow;
    follow.RotationFolowForce = view.rotationFollow;
  });
  rig.Child(cameraName, [&view](ObjectBuilder& camera) {
    camera.Tag("MainCamera").At(view.offset).Euler({view.pitch, 0, 0});
    camera.With<eng::Camera>([](eng::Camera& c) { c.farClipPlane = 600; });
  });
  return rig.object();
}

}  // namespace

void ShownWithOnScreenScheme(eng::GameObject& set) {
  // A second group, after the one the hero switch or the robot's camera sets.
  game::OnScreenControlsView& view = set.AddComponent<game::OnScreenControlsView>();
  view.schemeGroup = set.AddComponent<eng::CanvasGroup>();
}

void Stick(eng::GameObject& parent, const char* name, const ui::Place& place, const char* horizontal, const char* vertical) {
  ObjectBuilder base = Panel(parent, name, place, eng::Color(1, 1, 1, 0.18f));
  base.With<eng::OnScreenJoystick>([&](eng::OnScreenJoystick& stick) {
    stick.horizontalAxisName = horizontal;
    stick.verticalAxisName = vertical;
    stick.movementRange = place.size.x * 0.5f;
  });
  Decor(base, "Knob", {{0.5f, 0.5f}, {0, 0}, {place.size.x * 0.4f, place.size.y * 0.4f}}, eng::Color(1, 1, 1, 0.4f));
}

namespace {

ObjectBuilder ControlSet(eng::GameObject& canvas, const char* name, bool shown) {
  ObjectBuilder set = FullScreen(canvas, name);
  set.With<eng::CanvasGroup>([shown](eng::CanvasGroup& group) {
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksRaycasts = shown;
  });
  ShownWithOnScreenScheme(set);
  return set;
}

// The radar of the scene being built. Not a lookup in the world: that sees the active scene only,
// and a level entered from the menus is built in the background while the menu is still active.
game::radar::RadarSystem* RadarIn(const eng::Scene& scene) {
  for (const std::unique_ptr<eng::GameObject>& object : scene.objects()) {
    if (auto* radar = object->GetComponent<game::radar::RadarSystem>()) return radar;
  }
  return nullptr;
}

// The radar's marks over its camera's view in the lower-left 200 x 200 pixels: a frame, the
// compass needle on its dial, the view mark and the root of the blips, which places a blip at its view's
// screen point (the radar writes (s - 200) / 2; the root sits at the view's far corner, scale 2).
void Radar(eng::GameObject& canvas) {
  game::radar::RadarSystem* radar = RadarIn(canvas.scene());
  if (!radar) return;
  const float side = game::radar::RadarSystem::kViewportPixels;
  ObjectBuilder frame = Decor(canvas, "RadarFrame", {{0, 0}, {0, 0}, {side, side}}, eng::Color(0.3f, 1, 0.5f, 0.12f));
  radar->Backgroung = frame.object().GetComponent<eng::Image>();
  // The needle points north from the frame's edge: the radar turns the dial it sits on about the
  // frame's centre as the hero turns.
  ObjectBuilder dial = Area(frame, "Compass", {{0.5f, 0.5f}, {0, 0}, {side, side}});
  Decor(dial, "Needle", {{0.5f, 1}, {0, -4}, {6, 18}}, eng::Color(0.9f, 0.95f, 1, 0.9f));
  radar->Compass = dial.object();
  radar->PlayerView = Decor(frame, "PlayerView", {{0.5f, 0.5f}, {0, 0}, {8, 8}}, eng::Color(0.3f, 0.8f, 1, 1)).object();
  ObjectBuilder root = Area(canvas, "RadarRoot", {{0, 0}, {side, side}, {0, 0}});
  root.Scale({2, 2, 1});
  radar->Root = root.object();
}

}  // namespace

void BuildHeroRig(eng::Scene& scene, game::Nimbo_GameController& controller) {
  eng::GameObject& eagleRig = CameraRig(scene, "CameraRig", "Main Camera", catalog::EagleView());
  eng::GameObject& carRig = CameraRig(scene, "CarCameraRig", "CarCamera", catalog::PoliceCarView());
  eng::GameObject* car = scene.world().Instantiate(catalog::PoliceCar().templateName);
  if (car) {
    car->SetActive(false);
    // The car's rig follows the car only: it is shown while the car is driven.
    carRig.GetComponent<game::FollowTargetCamera>()->Target = car;
  }
  carRig.SetActive(false);

  // The radar's camera, above the hero and shown once a hero is bound; drawn over the main view.
  ObjectBuilder radarHolder = Build(scene, "RadarHolder");
  radarHolder.Child("RadarCamera", [](ObjectBuilder& view) {
    view.With<eng::Camera>([](eng::Camera& c) {
      c.depth = 1;
      c.clearFlags = eng::CameraClearFlags::SolidColor;
      c.backgroundColor = eng::Color(0.05f, 0.16f, 0.1f, 1);
      c.farClipPlane = catalog::kRadarDistance * 2;
    });
    view.With<game::radar::RadarSystem>([](game::radar::RadarSystem& radar) {
      radar.RadarDistance = catalog::kRadarDistance;
      radar.EnemyPoint.name = catalog::RadarBlip().templateName;
      radar.EnemyTarget.name = catalog::RadarArrow().templateName;
      // Every target kind is drawn with the blip and arrow templates' own icons.
      radar.RadarTypeInfo = {{game::radar::RadarTargetType::Simple, eng::Sprite{}, eng::Sprite{}}};
    });
  });
  radarHolder.Active(false);

  game::GameController& vehicles = Build(scene, "VehicleController").Add<game::GameController>();
  vehicles.FollowTargetCamera = eagleRig.GetComponent<game::FollowTargetCamera>();
  controller.controll = vehicles;

  game::Eagle_GameController& heroSwitch = controller.gameObject().AddComponent<game::Eagle_GameController>();
  heroSwitch.policeCar = car;
  heroSwitch.cameras = {&eagleRig, &carRig};
}

void BuildHeroControls(eng::GameObject& canvas, game::Nimbo_GameController& controller) {
  game::Eagle_GameController* heroSwitch = controller.gameObject().GetComponent<game::Eagle_GameController>();
  if (!heroSwitch) return;
  ObjectBuilder eagleControls = ControlSet(canvas, "EagleControls", true);
  // Above the instruction line, clear of the radar (left) and the weapon buttons (right).
  Stick(eagleControls, "MoveStick", {{0, 0}, {460, 100}, {150, 150}}, "Horizontal", "Vertical");
  Stick(eagleControls, "LiftStick", {{1, 0}, {-200, 100}, {150, 150}}, "TurnForce", "Shift");
  ObjectBuilder carControls = ControlSet(canvas, "CarControls", false);
  Stick(carControls, "DriveStick", {{0, 0}, {460, 100}, {150, 150}}, "Horizontal", "Vertical");
  heroSwitch->UI = {eagleControls.object(), carControls.object()};

  heroSwitch->Car = eng::Sprite::Named("icon_car");
  heroSwitch->Eagle = eng::Sprite::Named("icon_eagle");
  eng::Button& toggle = CaptionButton(canvas, "PlayerToogle", {{1, 1}, {-16, -96}, {150, 60}}, "变形", nullptr, "",
                                      HudButtonLook());
  heroSwitch->playerToogle = toggle.gameObject();

  Radar(canvas);

  ObjectBuilder map = Panel(canvas, "Minimap", {{0, 1}, {16, -16}, {180, 180}}, eng::Color(0.1f, 0.2f, 0.15f, 0.55f));
  map.object().GetComponent<eng::Image>()->raycastTarget = false;
  eng::Minimap& minimap = map.Add<eng::Minimap>();
  minimap.range = catalog::kMinimapRange;
  heroSwitch->minMap = minimap;
  controller.miniMap = minimap;
}

}  // namespace content::scenes
