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
#include "game/hero/FollowTargetCamera.h"
#include "game/hero/GameController.h"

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

// An on-screen stick feeding two axes of the mobile scheme.
void Stick(eng::GameObject& parent, const char* name, const Place& place, const char* horizontal, const char* vertical) {
  ObjectBuilder base = Panel(parent, name, place, eng::Color(1, 1, 1, 0.18f));
  base.With<eng::OnScreenJoystick>([&](eng::OnScreenJoystick& stick) {
    stick.horizontalAxisName = horizontal;
    stick.verticalAxisName = vertical;
    stick.movementRange = place.size.x * 0.5f;
  });
  Decor(base, "Knob", {{0.5f, 0.5f}, {0, 0}, {place.size.x * 0.4f, place.size.y * 0.4f}}, eng::Color(1, 1, 1, 0.4f));
}

ObjectBuilder ControlSet(eng::GameObject& canvas, const char* name, bool shown) {
  ObjectBuilder set = FullScreen(canvas, name);
  set.With<eng::CanvasGroup>([shown](eng::CanvasGroup& group) {
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksRaycasts = shown;
  });
  return set;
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
  Stick(eagleControls, "MoveStick", {{0, 0}, {470, 40}, {150, 150}}, "Horizontal", "Vertical");
  Stick(eagleControls, "LiftStick", {{1, 0}, {-200, 40}, {150, 150}}, "TurnForce", "Shift");
  ObjectBuilder carControls = ControlSet(canvas, "CarControls", false);
  Stick(carControls, "DriveStick", {{0, 0}, {470, 40}, {150, 150}}, "Horizontal", "Vertical");
  heroSwitch->UI = {eagleControls.object(), carControls.object()};

  heroSwitch->Car = eng::Sprite::Named("icon_car");
  heroSwitch->Eagle = eng::Sprite::Named("icon_eagle");
  eng::Button& toggle = CaptionButton(canvas, "PlayerToogle", {{1, 1}, {-16, -96}, {150, 60}}, "变形", nullptr, "",
                                      HudButtonLook());
  heroSwitch->playerToogle = toggle.gameObject();

  ObjectBuilder map = Panel(canvas, "Minimap", {{0, 1}, {16, -16}, {180, 180}}, eng::Color(0.1f, 0.2f, 0.15f, 0.55f));
  map.object().GetComponent<eng::Image>()->raycastTarget = false;
  eng::Minimap& minimap = map.Add<eng::Minimap>();
  minimap.range = catalog::kMinimapRange;
  heroSwitch->minMap = minimap;
  controller.miniMap = minimap;
}

}  // namespace content::scenes
