// The demonstration's scripted actors on small scenes built in code: the hand-over from the camera
// path to the dinosaur and the door, the dummies, the help panel, the trigger zones and the motor.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/enemies/demo/DemoController.h"
#include "game/enemies/demo/DemoMotor.h"
#include "game/enemies/demo/DemoTrigger.h"
#include "game/enemies/demo/DinosaurController.h"
#include "game/enemies/demo/DoorScript.h"
#include "game/enemies/demo/DummyController.h"
#include "game/enemies/demo/PlayVideoOnUGUI.h"
#include "game/enemies/demo/SceneControllerScript.h"
#include "game/weapons/CombatFixture.h"

namespace game::test {
namespace {

using eng::Vec3;

// Counts the "Motion" messages its object receives.
class MotionCounter : public eng::Component {
 public:
  // The handler is registered on construction, so counting starts as soon as the component is
  // added; Build puts it beside DoorScript to count the messages sent to the door.
  MotionCounter() { OnMessage("Motion", [this](const eng::MessageArg&) { ++count; }); }
  int count = 0;
};

// The openDoor trigger moves the door from Closed to Opening, whose clip lasts openSeconds and
// then calls StartDemonstration on the door by name.
std::shared_ptr<eng::AnimatorController> DoorAnimation(float openSeconds) {
  auto door = std::make_shared<eng::AnimatorController>("Door");
  door->AddParameter("openDoor", eng::AnimatorParameterType::Trigger);
  eng::AnimatorLayer& base = door->AddLayer("Base Layer");
  base.AddState("Closed").AddTransition("Opening").When(eng::AnimatorConditionMode::If, "openDoor").Duration(0);
  // The event time is a fraction of the clip: with openSeconds 0.5, 1.0 means 0.5 s after the door
  // starts to open. Without Loop(false) the clip would start over and could reach the event again.
  base.AddState("Opening", openSeconds).Loop(false).AddEvent(1.0f, "StartDemonstration");
  return door;
}

// One state is enough, because the tests look only at the parameters the scripts write. The
// dinosaur and the dummies share this shape, but each gets its own controller.
std::shared_ptr<eng::AnimatorController> WalkerAnimation() {
  auto walker = std::make_shared<eng::AnimatorController>("Walker");
  walker->AddParameter("isMotion", eng::AnimatorParameterType::Bool);
  walker->AddParameter("Forward", eng::AnimatorParameterType::Float);
  walker->AddParameter("bite", eng::AnimatorParameterType::Trigger);
  walker->AddLayer("Base Layer").AddState("Idle");
  return walker;
}

class DemoActorsTest : public CombatFixture {
 protected:
  // The staged scene: a camera on a two-node path of `pathSeconds`, the dinosaur, the door and
  // the controller, each only when asked for.
  struct Stage {
    eng::GameObject* camera = nullptr;
    eng::GameObject* dinosaur = nullptr;
    eng::GameObject* door = nullptr;
    SceneControllerScript* controller = nullptr;
  };
  Stage Build(bool withCamera, bool withDinosaur, bool withDoor, float pathSeconds = 0.5f) {
    Stage s;
    if (withCamera) {
      s.camera = &world_.CreateObject("Main Camera");
      s.camera->tag = "MainCamera";
      s.camera->AddComponent<eng::Camera>();
      CameraSplineInterpolator& follower = s.camera->AddComponent<CameraSplineInterpolator>();
      follower.playOnStart = false;
      // pathSeconds is the time at which node B, five units up, is reached; a large value keeps
      // the camera flying for the whole test.
      follower.Play({SplineNode("A", Vec3(0.0f), eng::math::kIdentity, 0, 0, {0, 1}),
                     SplineNode("B", Vec3(0, 5, 0), eng::math::kIdentity, pathSeconds, 0, {1, 0})});
    }
    if (withDinosaur) {
      s.dinosaur = &world_.CreateObject("Tyrannosaurus");
      s.dinosaur->AddComponent<eng::Animator>(WalkerAnimation());
    }
    if (withDoor) {
      s.door = &world_.CreateObject("Door");
      s.door->AddComponent<eng::Animator>(DoorAnimation(0.5f));
      s.door->AddComponent<DoorScript>();
      s.door->AddComponent<MotionCounter>();
    }
    // The controller is created last, so that the camera, the dinosaur and the door it looks for
    // already exist.
    eng::GameObject& controller = world_.CreateObject("GameController");
    controller.tag = "GameController";
    s.controller = &controller.AddComponent<SceneControllerScript>();
    return s;
  }

  DummyController& Dummy(const char* name, bool canWalk) {
    eng::GameObject& dummy = world_.CreateObject(name);
    dummy.AddComponent<eng::CapsuleCollider>();
    dummy.AddComponent<eng::Animator>(WalkerAnimation());
    DummyController& controller = dummy.AddComponent<DummyController>();
    // canWalk is set before the first frame, and the state follows from it: Walk for true, Idle
    // for false.
    controller.canWalk = canWalk;
    return controller;
  }

  float Forward(DummyController& dummy) { return dummy.gameObject().GetComponent<eng::Animator>()->GetFloat("Forward"); }
};

// The path ends near 0.5 s and the door's clip near 1.0 s. The checks fall at 20 / 60 = 0.33 s, 40
// / 60 = 0.67 s and 70 / 60 = 1.17 s, so each looks at a different stage.
TEST_F(DemoActorsTest, TheDoorIsToldToOpenEveryFrameFromThePathsEndUntilItsClipStartsTheDemonstration) {
  const Stage s = Build(true, true, true);
  EXPECT_EQ(world_.system<eng::RenderWorld>().settings.pixelLightCount, 20);
  MotionCounter& motions = *s.door->GetComponent<MotionCounter>();
  Frames(20, 1.0 / 60);  // 0.33 s: the path is still being flown
  EXPECT_EQ(motions.count, 0);
  EXPECT_EQ(s.camera->transform().parent(), nullptr);
  Frames(20, 1.0 / 60);  // the path stops near 0.5 s; the door's clip lasts 0.5 s
  EXPECT_GT(motions.count, 0);
  EXPECT_EQ(s.camera->transform().parent(), &s.dinosaur->transform()) << "the camera rides with the dinosaur";
  EXPECT_TRUE(s.dinosaur->GetComponent<eng::Animator>()->GetBool("isMotion"));
  EXPECT_EQ(s.controller->currentSceneState, SceneState::CameraMoveAround);
  Frames(30, 1.0 / 60);
  EXPECT_EQ(s.controller->currentSceneState, SceneState::Motion);
  const int sent = motions.count;
  // From 0.5 s to 1.0 s at 60 frames a second is about 30 messages; 28 leaves room for a frame
  // lost at either end.
  EXPECT_GE(sent, 28) << "one Motion per frame from the path's end to the clip's call";
  Frames(10, 1.0 / 60);
  EXPECT_EQ(motions.count, sent) << "no more once the demonstration runs";
  EXPECT_EQ(log_.count("Demonstration: the door opens"), 1);
  EXPECT_EQ(log_.count("Demonstration: started"), 1);
}

TEST_F(DemoActorsTest, AStageWithoutCameraDinosaurOrDoorWarnsOnceEachAndStaysUsable) {
  const Stage s = Build(false, false, false);
  // Thirty frames would give thirty warnings of each kind if a missing object were reported per
  // frame. With no door to finish opening, the state stays at CameraMoveAround.
  Frames(30, 1.0 / 60);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "no CameraSplineInterpolator"), 1);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "no object named \"Tyrannosaurus\""), 1);
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "no object named \"Door\""), 1);
  EXPECT_EQ(s.controller->currentSceneState, SceneState::CameraMoveAround);
}

TEST_F(DemoActorsTest, ADoorWithoutAGameControllerCannotStartTheDemonstration) {
  eng::GameObject& door = world_.CreateObject("Door");
  DoorScript& script = door.AddComponent<DoorScript>();
  script.StartDemonstration();
  EXPECT_TRUE(log_.contains("the demonstration cannot start"));
}

TEST_F(DemoActorsTest, DummiesMoveOnlyOnceTheDemonstrationRunsAndAnIdleOneIgnoresRun) {
  // The 100 s path outlasts the 790 frames of this test, about 13 s, so the demonstration starts
  // only when the state is set by hand below.
  const Stage s = Build(true, true, true, 100);
  DummyController& walker = Dummy("Walker", true);
  DummyController& idle = Dummy("Idle", false);
  Frames(10, 1.0 / 60);
  EXPECT_EQ(walker.state(), DummyState::Walk);
  EXPECT_FLOAT_EQ(Forward(walker), 0) << "the camera still flies";
  s.controller->currentSceneState = SceneState::Motion;
  Frames(120, 1.0 / 60);
  // Two seconds after the start the value is past 0.1, and ten seconds more bring it higher but
  // not above the limit of 0.5.
  const float early = Forward(walker);
  EXPECT_GT(early, 0.1f) << "the damped walk creeps up";
  Frames(600, 1.0 / 60);
  EXPECT_GT(Forward(walker), early);
  EXPECT_LE(Forward(walker), 0.5f) << "walking tops out at 0.5";
  walker.Run();
  idle.Run();
  Frames(60, 1.0 / 60);
  EXPECT_EQ(walker.state(), DummyState::Run);
  // Run is compared for equality after one second, so it has to arrive at its full value and not
  // creep towards it as the walk does.
  EXPECT_FLOAT_EQ(Forward(walker), 1.0f);
  EXPECT_EQ(idle.state(), DummyState::Idle) << "a dummy that cannot walk ignores Run";
  EXPECT_FLOAT_EQ(Forward(idle), 0);
}

TEST_F(DemoActorsTest, ACaughtDummySitsInTheJawsAndIsBlownUpThereWithItsLight) {
  Build(true, true, true, 100);
  DummyController& dummy = Dummy("Dummy", true);
  eng::GameObject& lamp = world_.CreateObject("Lamp");
  dummy.m_Light = lamp.AddComponent<eng::Light>();
  eng::GameObject& blast = world_.CreateObject("Explosion");
  blast.SetActive(false);
  dummy.explosion = blast.transform();
  eng::GameObject& jaw = world_.CreateObject("Jaw");
  // The jaw stands off the origin, so a dummy that kept its world position when attached would
  // fail the check against kHeldPosition.
  jaw.transform().SetPosition({3, 2, 1});
  Frames(1);
  dummy.Run();
  dummy.IsCaught(&jaw.transform());
  EXPECT_EQ(dummy.state(), DummyState::Idle);
  EXPECT_FALSE(dummy.gameObject().GetComponent<eng::CapsuleCollider>()->enabled());
  EXPECT_FLOAT_EQ(Forward(dummy), 0);
  EXPECT_EQ(dummy.transform().parent(), &jaw.transform());
  EXPECT_EQ(dummy.transform().localPosition(), DummyController::kHeldPosition);
  const Vec3 euler = eng::math::EulerAngles(dummy.transform().localRotation());
  EXPECT_NEAR(euler.x, 270, 1e-2f);
  EXPECT_NEAR(euler.y, 90, 1e-2f);
  EXPECT_NEAR(euler.z, 0, 1e-2f);

  // The refs turn empty when their objects are destroyed, so they are taken before BlowUp; dummy
  // and lamp themselves must not be used after the next frame.
  eng::Ref<DummyController> ref(dummy);
  eng::Ref<eng::GameObject> lampRef(lamp);
  dummy.BlowUp();
  Frames(1);
  EXPECT_TRUE(blast.activeSelf());
  // The explosion moves to the jaw and not to the dummy, so it outlives the dummy's destruction.
  EXPECT_EQ(blast.transform().parent(), &jaw.transform());
  EXPECT_EQ(blast.transform().localPosition(), DummyController::kHeldPosition);
  EXPECT_FALSE(ref) << "the dummy is gone";
  EXPECT_FALSE(lampRef) << "and its light";
}

TEST_F(DemoActorsTest, TheDinosaurFrightensCatchesAndBlowsUpItsPrey) {
  Build(true, true, true, 100);
  eng::GameObject& dinosaur = *world_.Find("Tyrannosaurus");
  DinosaurController& hunter = dinosaur.AddComponent<DinosaurController>();
  DummyController& prey = Dummy("Prey", true);
  prey.transform().SetPosition({0, 0, 6});
  hunter.prey = prey;
  Frames(1);
  // The camera path lasts 100 s, so nothing else sets isMotion in this test and the hunt has to be
  // switched on by hand.
  dinosaur.GetComponent<eng::Animator>()->SetBool("isMotion", true);
  Frames(1);
  EXPECT_EQ(prey.state(), DummyState::Run) << "within 8: it runs";
  // The distance drops from 6, which only frightens, to 1, which is close enough to catch.
  dinosaur.transform().SetPosition({0, 0, 5});
  Frames(1);
  EXPECT_TRUE(prey.caught());
  eng::Ref<DummyController> ref(prey);
  dinosaur.SendMessage("BlowUpPrey");
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(dinosaur.GetComponent<eng::Animator>()->GetBool("isMotion")) << "it stands once fed";
}

struct HelpCase {
  // Becomes the suffix of the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  bool mobile;
};

class HelpPanelTest : public DemoActorsTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpPanelTest, ShowsThePanelOfTheSchemeAndNamesTheNextPress) {
  eng::GameObject& keyboard = world_.CreateObject("KeyboardInfo");
  eng::GameObject& mobile = world_.CreateObject("MobileInfo");
  eng::GameObject& button = world_.CreateObject("HelpButton");
  eng::Text& caption = button.AddComponent<eng::Text>();
  game::InputController& input = world_.CreateObject("Input").AddComponent<game::InputController>();
  input.isMobile = GetParam().mobile;
  DemoController& help = world_.CreateObject("Help").AddComponent<DemoController>();
  help.keyboardInfo = keyboard;
  help.mobileInfo = mobile;
  help.ButtonText = caption;
  help.InputController = input;
  // The test hides neither panel, so this first frame is what switches both off. isMobile and the
  // fields must be set before it.
  Frames(1);
  EXPECT_FALSE(keyboard.activeSelf());
  EXPECT_FALSE(mobile.activeSelf());
  eng::GameObject& shown = GetParam().mobile ? mobile : keyboard;
  eng::GameObject& other = GetParam().mobile ? keyboard : mobile;
  help.ViewInfo();
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_FALSE(other.activeSelf());
  EXPECT_EQ(caption.text, "CLOSE");
  help.ViewInfo();
  EXPECT_FALSE(shown.activeSelf());
  EXPECT_EQ(caption.text, "SHOW");
}

INSTANTIATE_TEST_SUITE_P(Schemes, HelpPanelTest, ::testing::Values(HelpCase{"Keyboard", false}, HelpCase{"Mobile", true}),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST_F(DemoActorsTest, AOneShotZoneEntersOnceAndARepeatingOneOnEveryEntryWhileExitsAlwaysCount) {
  eng::GameObject& hero = Box("Hero", Vec3(0.0f));
  hero.tag = "Player";
  eng::GameObject& stranger = Box("Stranger", Vec3(0.0f));
  for (bool once : {true, false}) {
    DemoTrigger& zone = world_.CreateObject(once ? "OneShot" : "Repeating").AddComponent<DemoTrigger>();
    zone.triggeredOnce = once;
    int enters = 0, exits = 0;
    zone.onEnter.AddListener([&enters] { ++enters; });
    zone.onExit.AddListener([&exits] { ++exits; });
    eng::Collider& heroCollider = *hero.GetComponent<eng::BoxCollider>();
    for (int pass = 0; pass < 3; ++pass) {
      // The handlers are called directly, so no physics is needed. Three passes give 1 enter and 3
      // exits for a one-shot zone, 3 and 3 for a repeating one.
      zone.OnTriggerEnter(heroCollider);
      zone.OnTriggerExit(heroCollider);
    }
    // The stranger has no Player tag; if it counted, the repeating zone would end with 4 enters
    // instead of 3.
    zone.OnTriggerEnter(*stranger.GetComponent<eng::BoxCollider>());
    EXPECT_EQ(enters, once ? 1 : 3) << (once ? "one-shot" : "repeating");
    EXPECT_EQ(exits, 3);
  }
}

TEST_F(DemoActorsTest, TheMotorPushesTowardsItsWalkingSpeedWithoutEverTurning) {
  eng::GameObject& body = Sphere("Body", Vec3(0, 5, 0));
  eng::Rigidbody& rigidbody = *body.GetComponent<eng::Rigidbody>();
  // Gravity is switched on so that the fall can be seen: a motor that also drove y towards its
  // target of 0 would hold the body up.
  rigidbody.useGravity = true;
  DemoMotor& motor = body.AddComponent<DemoMotor>();
  motor.walkingSpeed = 2;
  motor.SetMovementDirection({1, 0, 0});
  // Facing backwards asks for a half turn about y; the yaw of 0 checked below shows that the motor
  // does not carry it out.
  motor.SetFacingDirection({0, 0, -1});
  Frames(25);
  EXPECT_NEAR(rigidbody.velocity().x, 2.0f, 0.05f);
  EXPECT_LT(rigidbody.velocity().y, -1.0f) << "gravity is left alone";
  EXPECT_NEAR(eng::math::EulerAngles(body.transform().rotation()).y, 0.0f, 1e-3f);
}

TEST_F(DemoActorsTest, TheUiImageShowsTheVideosPictureOnceThereIsOneAndNothingForABrokenFile) {
  for (const bool good : {true, false}) {
    eng::GameObject& screen = world_.CreateObject(good ? "Video" : "BrokenVideo");
    eng::VideoPlayer& player = screen.AddComponent<eng::VideoPlayer>();
    player.url = good ? std::string(SKYPATROL_SOURCE_DIR) + "/data/videos/demonstration.mp4" : "absent.mp4";
    eng::RawImage& image = screen.AddComponent<eng::RawImage>();
    screen.AddComponent<PlayVideoOnUGUI>();
    Frames(30, 1.0 / 60);
    if (good) {
      // Checked first because the two textures would also compare equal if both were empty.
      ASSERT_TRUE(image.texture);
      EXPECT_EQ(image.texture, player.texture());
      EXPECT_EQ(player.frame(), 5) << "half a second at ten pictures a second";
    } else {
      EXPECT_FALSE(image.hasTexture());
      EXPECT_TRUE(log_.contains("Video \"absent.mp4\" cannot be played"));
    }
  }
}

}  // namespace
}  // namespace game::test
