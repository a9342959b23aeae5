/*
 * Builds the demonstration scene from a single catalog row, which supplies the yard's measures,
 * the camera path, the actors' places and the timings. BuildDemonstration calls one helper per
 * part, and each helper joins its own objects by direct references, such as the camera to its path
 * or the dinosaur to its prey. The door's animation carries the StartDemonstration event, and the
 * scene controller finds the dinosaur by name, so those names must stay as they are. The canvas
 * has to exist before the last two helpers run, because both put UI under it.
 */
#include "content/scenes/demo/DemonstrationScene.h"

#include <memory>
#include <string>

#include "content/catalog/Demonstration.h"
#include "content/templates/Materials.h"
#include "content/templates/demo/DemoTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/enemies/demo/CameraSplineInterpolator.h"
#include "game/enemies/demo/DemoController.h"
#include "game/enemies/demo/DemoMotor.h"
#include "game/enemies/demo/DemoMotorInput.h"
#include "game/enemies/demo/DemoTrigger.h"
#include "game/enemies/demo/DinosaurController.h"
#include "game/enemies/demo/DoorScript.h"
#include "game/enemies/demo/DummyController.h"
#include "game/enemies/demo/PlayVideoOnUGUI.h"
#include "game/enemies/demo/SceneControllerScript.h"
#include "game/enemies/demo/SplineNodeProperties.h"
#include "game/hero/HelicopterInputModel.h"
#include "game/hero/InputController.h"
#include "game/settings/ControlSettings.h"
#include "game/shared/Scenes.h"
#include "game/shared/Tags.h"

namespace content::scenes {
namespace {

using namespace ui;
using Row = catalog::DemonstrationRow;

// The sky and ambient settings belong to the world's RenderWorld and are changed there through a
// reference. Only the light is an object of the scene.
void Look(eng::Scene& scene) {
  eng::RenderSettings& look = scene.world().system<eng::RenderWorld>().settings;
  look.skyColor = eng::Color(0.42f, 0.6f, 0.86f, 1);
  look.horizonColor = eng::Color(0.86f, 0.82f, 0.7f, 1);
  look.groundColor = eng::Color(0.35f, 0.42f, 0.25f, 1);
  look.ambientLight = eng::Color(0.5f, 0.5f, 0.52f, 1);
  Build(scene, "Directional Light").Euler({50, -30, 0}).With<eng::Light>([](eng::Light& light) {
    light.type = eng::LightType::Directional;
    light.intensity = 1.1f;
  });
}

// Makes a solid box centred on `at`. The mesh and the collider take the same size, so the visible
// surface is also the one that stops things. Without a `tag` the object keeps its default one.
void Block(eng::Scene& scene, const std::string& name, const eng::Vec3& at, const eng::Vec3& size,
           const std::shared_ptr<eng::Material>& look, const char* tag = nullptr) {
  ObjectBuilder block = Build(scene, name).At(at);
  if (tag) block.Tag(tag);
  block.Add<eng::MeshRenderer>(eng::Mesh::Box(size)).SetSharedMaterial(look);
  block.Add<eng::BoxCollider>().size = size;
}

// The yard: grass, the wall across it with the door's gap, and the door hinged at its side.
void Yard(eng::Scene& scene, const Row& row) {
  // The box is 1 high and centred at y = -0.5, which puts its top at y = 0, the level from which
  // the walls are measured.
  Block(scene, "Ground", {0, -0.5f, 4}, {60, 1, 60}, templates::Coloured("DemoGrass", eng::Color(0.36f, 0.55f, 0.27f, 1)),
        "Ground");
  const auto stone = templates::Coloured("DemoWall", eng::Color(0.62f, 0.58f, 0.52f, 1));
  // The wall runs from -wallHalfLength to +wallHalfLength, and the gap starts at the hinge. With a
  // hinge at x = -1, a width of 3 and a half length of 10, the gap is -1 to 2, the left piece is 9
  // long around -5.5 and the right piece 8 long around 6. The gap must lie inside the wall, or a
  // length turns negative.
  const float gapLeft = row.doorHinge.x, gapRight = row.doorHinge.x + row.doorWidth;
  const float leftLength = gapLeft + row.wallHalfLength, rightLength = row.wallHalfLength - gapRight;
  Block(scene, "WallLeft", {gapLeft - leftLength / 2, row.wallHeight / 2, row.wallZ}, {leftLength, row.wallHeight, 0.6f}, stone);
  Block(scene, "WallRight", {gapRight + rightLength / 2, row.wallHeight / 2, row.wallZ}, {rightLength, row.wallHeight, 0.6f},
        stone);
  // Centred 1.5 above the wall's height and 3 high, so it rests on the wall's top. The extra unit
  // of width makes it overlap each wall piece by 0.5.
  Block(scene, "Lintel", {gapLeft + row.doorWidth / 2, row.wallHeight + 1.5f, row.wallZ}, {row.doorWidth + 1, 3, 0.6f}, stone);

  auto opening = std::make_shared<eng::AnimatorController>("Door");
  opening->AddParameter("openDoor", eng::AnimatorParameterType::Trigger);
  eng::AnimatorLayer& base = opening->AddLayer("Base Layer");
  base.AddState("Closed").AddTransition("Opening").When(eng::AnimatorConditionMode::If, "openDoor").Duration(0);
  // The swing is root motion at a constant rate: a 90 degree swing over 2 seconds turns 45 degrees
  // per second. Not looping keeps the door from swinging on past its end, and doorOpenTime must
  // not be zero because the rate divides by it.
  base.AddState("Opening", row.doorOpenTime)
      .Loop(false)
      .RootMotion(eng::Vec3(0.0f), {0, row.doorSwing / row.doorOpenTime, 0})
      .AddEvent(1.0f, "StartDemonstration");
  // The door object stands at the hinge and its panel is moved half a door width along x, so
  // turning the object swings the panel about its edge and not its middle.
  ObjectBuilder door = Build(scene, "Door").At(row.doorHinge);
  door.Child("Panel", [&](ObjectBuilder& panel) {
    panel.At({row.doorWidth / 2, row.wallHeight / 2, 0})
        .Add<eng::MeshRenderer>(eng::Mesh::Box({row.doorWidth - 0.1f, row.wallHeight - 0.1f, 0.3f}))
        .SetSharedMaterial(templates::Coloured("DemoDoor", eng::Color(0.45f, 0.27f, 0.12f, 1)));
  });
  // Without root motion the Opening state would play but leave the door where it is, as the turn
  // exists only as that state's root motion.
  door.Add<eng::Animator>(opening).applyRootMotion = true;
  door.Add<game::DoorScript>();
}

// Lays out the path nodes as children of one object and starts the camera at the first of them, so
// the row's path must hold at least one node.
void CameraPath(eng::Scene& scene, const Row& row) {
  ObjectBuilder path = Build(scene, "CameraPath");
  for (const catalog::PathNodeRow& node : row.path) {
    ObjectBuilder point = path.Child(node.name);
    point.At(node.position);
    // The position has to be set first, since LookAt works out the direction from where the node
    // stands.
    point.object().transform().LookAt(node.lookAt);
    point.With<game::SplineNodeProperties>([&node](game::SplineNodeProperties& p) { p.BreakTime = node.rest; });
  }
  ObjectBuilder camera = Build(scene, "Main Camera").Tag("MainCamera").At(row.path[0].position);
  camera.With<eng::Camera>([](eng::Camera& c) { c.farClipPlane = 400; });
  camera.With<game::CameraSplineInterpolator>([&path, &row](game::CameraSplineInterpolator& follower) {
    // The follower is given only the parent, so a node takes part in the path by being its child.
    follower.pathRoot = path.object().transform();
    follower.legTime = row.legTime;
  });
}

// The dinosaur, the dummies (each under its lamp, the running one with its explosion ready) and
// the dinosaur's prey.
void Actors(eng::Scene& scene, const Row& row) {
  eng::World& world = scene.world();
  // Comes before the dummies because the loop below hands one of them to the dinosaur. If the
  // template gives no object, `hunter` stays null and the dummies are still placed.
  eng::GameObject* dinosaur = world.Instantiate(templates::kDinosaurTemplate, row.dinosaurStart);
  if (dinosaur) dinosaur->name = templates::kDinosaurTemplate;  // the scene controller finds it by name
  game::DinosaurController* hunter = dinosaur ? dinosaur->GetComponent<game::DinosaurController>() : nullptr;
  for (const catalog::DummyRow& place : row.dummies) {
    eng::GameObject* dummy = world.Instantiate(templates::kDummyTemplate, place.position, eng::math::Euler(0, place.yaw, 0));
    if (!dummy) continue;
    dummy->name = place.name;
    // Used without a null check, so the dummy template must carry a DummyController.
    game::DummyController& controller = *dummy->GetComponent<game::DummyController>();
    controller.canWalk = place.canWalk;
    // The lamp is an object of the scene, 4 units above the dummy's starting place, and not its
    // child, so it stays put when the dummy walks off.
    ObjectBuilder lamp = Build(scene, std::string(place.name) + "Lamp").At(place.position + eng::Vec3(0, 4, 0));
    controller.m_Light = lamp.Add<eng::Light>();
    controller.m_Light->type = eng::LightType::Point;
    controller.m_Light->color = eng::Color(1, 0.85f, 0.55f, 1);
    controller.m_Light->range = 8;
    // Every dummy gets a holder, walking or not. It is switched off before the effect goes under
    // it, so the effect stays idle until the holder is activated.
    ObjectBuilder blast = Build(scene, std::string(place.name) + "Explosion").Active(false);
    world.InstantiateUnder("Explosion", blast.object().transform());
    controller.explosion = blast.object().transform();
    // The first walking dummy in row order becomes the prey; later ones find `prey` already set
    // and leave it.
    if (place.canWalk && hunter && !hunter->prey) hunter->prey = controller;
  }
}

// The player's ball on the minimal motor, and the two zones it can roll into: each shows its sign
// while the ball is inside (the first only on its first visit).
void BallAndZones(eng::Scene& scene, const Row& row, eng::GameObject& canvas) {
  ObjectBuilder ball = Build(scene, "DemoBall").Tag(std::string(game::tags::Player)).At(row.ballStart);
  ball.Add<eng::MeshRenderer>(eng::Mesh::Sphere(1.0f))
      .SetSharedMaterial(templates::Coloured("DemoBall", eng::Color(0.2f, 0.45f, 0.95f, 1)));
  ball.Add<eng::SphereCollider>().radius = 0.5f;
  ball.Add<eng::Rigidbody>().mass = 1;
  ball.With<game::DemoMotor>([&row](game::DemoMotor& motor) { motor.walkingSpeed = row.ballSpeed; });
  ball.Add<game::DemoMotorInput>();

  const auto zoneLook = templates::Coloured("DemoZone", eng::Color(1, 0.85f, 0.2f, 0.35f));
  const struct {
    const char* name;
    eng::Vec3 at;
    bool once;
    const char* sign;
  } zones[] = {{"ZoneOnce", row.onceZone, true, "第一次进入区域  FIRST VISIT"},
               {"ZoneRepeating", row.repeatingZone, false, "进入区域  IN THE ZONE"}};
  for (const auto& z : zones) {
    ObjectBuilder sign = Panel(canvas, std::string(z.name) + "Sign", {{0.5f, 0}, {0, 120}, {460, 56}}, eng::Color(0, 0, 0, 0.55f));
    Label(sign, "Text", {{0.5f, 0.5f}, {0, 0}, {440, 50}}, z.sign, 26, palette::kGold);
    // Hidden until its zone's onEnter listener shows it. Both signs share one place at the bottom
    // of the screen.
    sign.Active(false);
    ObjectBuilder zone = Build(scene, z.name).At(z.at);
    zone.Add<eng::MeshRenderer>(eng::Mesh::Box(row.zoneSize)).SetSharedMaterial(zoneLook);
    eng::BoxCollider& volume = zone.Add<eng::BoxCollider>();
    volume.size = row.zoneSize;
    // As a trigger the box reports the ball and lets it through; as a solid collider it would stop
    // the ball at its edge.
    volume.isTrigger = true;
    game::DemoTrigger& trigger = zone.Add<game::DemoTrigger>();
    trigger.triggeredOnce = z.once;
    trigger.onEnter.AddPersistentListener(SetActive(sign.object(), true), std::string(z.name) + "Sign.SetActive(true)");
    trigger.onExit.AddPersistentListener(SetActive(sign.object(), false), std::string(z.name) + "Sign.SetActive(false)");
  }
}

// The help button and its two panels, the input controller whose scheme (the player's settings)
// picks one, the title, the way back and the video on its UI image.
void Screen(eng::Scene& scene, const Row& row, eng::GameObject& canvas) {
  ObjectBuilder input = Build(scene, "InputController");
  // The model is added first so that the controller can be pointed at it; DemoController later
  // gets this same controller.
  game::HelicopterInputModel& model = input.Add<game::HelicopterInputModel>();
  game::InputController& controls = input.Add<game::InputController>();
  controls.InputModel = model;
  input.Add<game::InputSettings>();  // the player's scheme, as in the gameplay scene

  Decor(canvas, "TitleBand", {{0.5f, 1}, {0, -20}, {700, 70}}, eng::Color(0, 0, 0, 0.4f));
  Label(canvas, "Title", {{0.5f, 1}, {0, -28}, {680, 56}}, "恐龙演示  DEMONSTRATION", 36, palette::kGold,
        eng::TextAnchor::MiddleCenter, true);
  eng::World& world = scene.world();
  // The listener captures the world by reference and not the scene, as the click leaves this scene
  // for the main menu.
  CaptionButton(canvas, "BackBtn", {{0, 1}, {24, -24}, {150, 64}}, "返回",
                [&world] { world.LoadScene(game::SceneName(game::Scenes::MainMenu)); }, "LoadScene(MainMenu)",
                {palette::kQuiet, 26, "BACK"});

  const struct {
    const char* name;
    const char* text;
  } panels[] = {{"KeyboardInfo", "键盘操作  KEYBOARD\nW / S  前后滚动  roll forward / back\nA / D  左右滚动  roll left / right"},
                {"MobileInfo", "触屏操作  TOUCH\n左摇杆滚动小球  left stick rolls the ball"}};
  // The two panels cover exactly the same spot, as they are alternatives. They start 110 above the
  // bottom edge, clear of the help button, whose top is at 30 + 64 = 94.
  ObjectBuilder info[2] = {Panel(canvas, panels[0].name, {{1, 0}, {-24, 110}, {460, 160}}, eng::Color(0, 0, 0, 0.6f)),
                           Panel(canvas, panels[1].name, {{1, 0}, {-24, 110}, {460, 160}}, eng::Color(0, 0, 0, 0.6f))};
  for (int i = 0; i < 2; ++i) Label(info[i], "Text", {{0.5f, 0.5f}, {0, 0}, {430, 140}}, panels[i].text, 22, palette::kText);
  game::DemoController& help = Build(scene, "DemoController").Add<game::DemoController>();
  help.keyboardInfo = info[0].object();
  help.mobileInfo = info[1].object();
  help.InputController = controls;
  eng::Button& button = CaptionButton(canvas, "HelpBtn", {{1, 0}, {-24, 30}, {180, 64}}, "SHOW",
                                      Call(help, &game::DemoController::ViewInfo), "DemoController.ViewInfo",
                                      {palette::kButton, 28, ""});
  // The caption is a Text below the button's object. Passing true finds it even while it is
  // inactive.
  help.ButtonText = button.gameObject().GetComponentInChildren<eng::Text>(true);

  ObjectBuilder video = Panel(canvas, "VideoFrame", {{1, 1}, {-20, -20}, {300, 174}}, eng::Color(0, 0, 0, 0.7f));
  // Leaves a 6-unit border of the frame on every side: (300 - 288) / 2 and (174 - 162) / 2.
  ObjectBuilder screen = Area(video, "VideoScreen", {{0.5f, 0.5f}, {0, 0}, {288, 162}});
  screen.Add<eng::RawImage>();
  screen.With<eng::VideoPlayer>([&row](eng::VideoPlayer& player) {
    player.url = row.video;
    player.isLooping = true;
  });
  // Added last, to the object that already holds the RawImage and the VideoPlayer.
  screen.Add<game::PlayVideoOnUGUI>();
}

}  // namespace

void BuildDemonstration(eng::Scene& scene) {
  const Row& row = catalog::Demonstration();
  Look(scene);
  Build(scene, "GameController").Tag(std::string(game::tags::GameController)).Add<game::SceneControllerScript>();
  Yard(scene, row);
  CameraPath(scene, row);
  Actors(scene, row);
  // The zone signs are added to the canvas before the title, buttons and panels, so they come
  // earlier among its children.
  ObjectBuilder canvas = ScreenCanvas(scene);
  BallAndZones(scene, row, canvas);
  Screen(scene, row, canvas);
}

}  // namespace content::scenes
