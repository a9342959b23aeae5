// The camera rig's follow and the vehicle game controller's binding of players to the rig, the
// HUD and the input.

#include "game/flow/GameController.h"
#include "game/hero/FlightFixture.h"
#include "game/hero/FollowTargetCamera.h"

namespace game::test {
namespace {

// A ghost that writes down whom it was given and whom it let go of.
class GhostRecorder : public eng::Component, public IPlayerGhost {
 public:
  void SetPlayer(PlayerController& player) override { bound = &player; ++sets; }
  void DeletePlayer(PlayerController& player) override {
    if (bound == &player) bound = nullptr;
    ++deletes;
  }
  PlayerController* bound = nullptr;
  int sets = 0, deletes = 0;
};

class VehicleBindingTest : public FlightFixture {
 protected:
  FollowTargetCamera& Rig(const eng::Vec3& at = eng::Vec3(0.0f)) {
    eng::GameObject& rig = world_.CreateObject("CameraRig");
    rig.transform().SetPosition(at);
    return rig.AddComponent<FollowTargetCamera>();
  }
};

TEST_F(VehicleBindingTest, RigClosesTenPercentOfTheGapAndOfTheHeadingEachStep) {
  FollowTargetCamera& rig = Rig();
  eng::GameObject& target = world_.CreateObject("Target");
  target.transform().SetPosition({10, 0, 0});
  target.transform().SetEulerAngles({0, 90, 0});
  rig.Target = &target;
  Steps(1);
  EXPECT_NEAR(rig.transform().position().x, 1, 1e-4f);
  EXPECT_NEAR(rig.transform().eulerAngles().y, 9, 0.05f);
  Steps(1);
  EXPECT_NEAR(rig.transform().position().x, 1.9f, 1e-4f);
}

TEST_F(VehicleBindingTest, RigTurnsWithTheHeadingOnlyAndToWorldForwardForAVerticalTarget) {
  struct Case {
    const char* what;
    eng::Vec3 euler;
    float yaw;
  };
  const Case cases[] = {{"pitched and rolled", {25, 40, -30}, 40}, {"nose straight down", {90, 0, 0}, 0}, {"nose straight up", {-90, 0, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FollowTargetCamera& rig = Rig();
    rig.RotationFolowForce = 50;  // a whole turn in one step
    eng::GameObject& target = world_.CreateObject("Target");
    target.transform().SetEulerAngles(c.euler);
    rig.Target = &target;
    Steps(1);
    const eng::Vec3 e = rig.transform().eulerAngles();
    EXPECT_NEAR(std::fmod(e.x + 360, 360), 0, 0.05f);
    EXPECT_NEAR(std::fmod(e.z + 360, 360), 0, 0.05f);
    EXPECT_NEAR(e.y, c.yaw, 0.05f);
  }
}

TEST_F(VehicleBindingTest, RigWithoutTargetStaysPutAndSaysSoOnce) {
  FollowTargetCamera& rig = Rig({3, 4, 5});
  Steps(5);
  EXPECT_EQ(rig.transform().position(), eng::Vec3(3, 4, 5));
  EXPECT_EQ(log_.count(eng::LogLevel::Warning, "FollowTargetCamera on CameraRig: no Target"), 1);
}

TEST_F(VehicleBindingTest, SetPlayerBindsRigHudAndInputAndTheDestroyOfTheFirstKeepsTheSecond) {
  FollowTargetCamera& rig = Rig();
  GhostRecorder& hud = world_.CreateObject("Hud").AddComponent<GhostRecorder>();
  GameController& vehicles = world_.CreateObject("Vehicles").AddComponent<GameController>();
  EXPECT_EQ(GameController::runtime(), &vehicles);
  ASSERT_EQ(vehicles.ghosts().size(), 2u);  // the rig first, then the scene's other ghosts
  HelicopterPlayerController& first = Craft({0, 20, 0});
  HelicopterPlayerController& second = Craft({10, 20, 0});
  int added = 0;
  PlayerController* gone = nullptr;
  vehicles.OnAddPlayer.Add([&](PlayerController&) { ++added; });
  vehicles.OnDestroyPlayer.Add([&](PlayerController& p) { gone = &p; });
  vehicles.SetPlayer(&first);
  vehicles.SetPlayer(&second);
  vehicles.SetPlayer(nullptr);  // ignored
  EXPECT_EQ(added, 2);
  EXPECT_EQ(second.InputController.get(), controller_);
  EXPECT_EQ(rig.Target.get(), &second.gameObject());
  EXPECT_EQ(hud.bound, &second);

  world_.Destroy(first.gameObject());
  Steps(1);
  EXPECT_EQ(rig.Target.get(), &second.gameObject());
  EXPECT_EQ(hud.bound, &second);
  EXPECT_EQ(hud.deletes, 0);
  EXPECT_EQ(vehicles.playerController.get(), &second);
  EXPECT_EQ(gone, nullptr);

  world_.Destroy(second.gameObject());
  Steps(1);
  EXPECT_EQ(rig.Target.get(), nullptr);
  EXPECT_EQ(hud.bound, nullptr);
  EXPECT_EQ(vehicles.playerController.get(), nullptr);
  EXPECT_EQ(gone, &second);
}

TEST_F(VehicleBindingTest, DestroyedPlayerLeavesTheInputControllerAndTakesNoCodesWhileHidden) {
  HelicopterPlayerController& player = Craft({0, 30, 0});
  Steps(1);
  EXPECT_EQ(controller_->AcionPressed.count(), 1);
  player.gameObject().SetActive(false);
  Hold({ActionCode::ForwardPressed});
  Steps(5);
  EXPECT_FLOAT_EQ(model_->hMove.y, 0);
  world_.Destroy(player.gameObject());
  Steps(1);
  EXPECT_EQ(controller_->AcionPressed.count(), 0);
}

TEST_F(VehicleBindingTest, CreateNewPlayerCopiesThePrefabAtItsPositionAndBindsIt) {
  world_.templates().Add("Flyer", [this](eng::GameObject& root) {
    root.AddComponent<eng::Rigidbody>().useGravity = false;
    root.AddComponent<HelicopterPlayerController>();
    eng::GameObject& body = world_.CreateObject("Body", &root.transform());
    (void)body;
  });
  FollowTargetCamera& rig = Rig();
  eng::GameObject& point = world_.CreateObject("Start");
  point.transform().SetPosition({5, 6, 7});
  GameController& vehicles = world_.CreateObject("Vehicles").AddComponent<GameController>();
  vehicles.PlayerPrefab.name = "Flyer";
  vehicles.PlayerInstancePosition = &point;
  vehicles.CreateNewPlayer();
  ASSERT_TRUE(vehicles.playerController);
  EXPECT_EQ(vehicles.playerController->transform().position(), eng::Vec3(5, 6, 7));
  EXPECT_EQ(vehicles.playerController->transform().GetChild(0)->localScale(), eng::Vec3(2, 2, 2));
  EXPECT_EQ(rig.Target.get(), &vehicles.playerController->gameObject());
  vehicles.PlayerPrefab.name = "Nothing";
  vehicles.CreateNewPlayer();
  EXPECT_TRUE(log_.contains("PlayerPrefab \"Nothing\" is not a template"));
}

}  // namespace
}  // namespace game::test
