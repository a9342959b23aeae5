// The hero's wiring into the gameplay scene and the switch between the eagle and the police car.

#include <nlohmann/json.hpp>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Slider.h"
#include "game/flow/Eagle_GameController.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelFixture.h"
#include "game/hero/FollowTargetCamera.h"
#include "game/hero/HelicopterPlayerController.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/WeaponController.h"

namespace game::test {
namespace {

// Leaving a part out gives a hero that the wiring has to refuse; the defaults give a complete one.
struct HeroParts {
  bool player = true;
  bool damage = true;
};

class HeroSwitchTest : public LevelFixture {
 protected:
  void RegisterHero(const char* name, HeroParts parts = {}) {
    // The parts are copied into the lambda, because it runs later, whenever a hero is made from
    // the template.
    world_.templates().Add(name, [this, parts](eng::GameObject& root) {
      root.tag = "Player";
      root.AddComponent<eng::Rigidbody>().useGravity = false;
      if (parts.player) root.AddComponent<HelicopterPlayerController>();
      if (parts.damage) root.AddComponent<weapons::PlayerDamageManager>();
      root.AddComponent<weapons::WeaponController>();
      // A second weapon controller on a child object: the wiring has to search below the hero's
      // root as well, and so one hero adds two listeners to the fire button.
      world_.CreateObject("Turret", &root.transform()).AddComponent<weapons::WeaponController>();
    });
  }
  // A level 1 that spawns `heroes` (templates) and a scene with every part the wiring serves.
  void BuildScene(std::vector<const char*> heroes, bool withSwitch = true) {
    BuildLevels({Untimed(1)}, [this, heroes, withSwitch](Nimbo_GameController& c) {
      eng::GameObject& holder = c.gameObject();
      eng::Scene& scene = holder.scene();
      eng::GameObject& rig = scene.CreateObject("CameraRig");
      rig.AddComponent<FollowTargetCamera>();
      eng::GameObject& carCamera = scene.CreateObject("CarCamera");
      c.controll = &scene.CreateObject("Vehicles").AddComponent<GameController>();
      c.miniMap = &scene.CreateObject("Minimap").AddComponent<eng::Minimap>();
      c.fireButton = &scene.CreateObject("FireButton").AddComponent<eng::Button>();
      c.health = &scene.CreateObject("Health").AddComponent<eng::Slider>();
      c.health->SetMaxValue(200);
      c.health->SetValue(200);
      // The heroes become items of level 1 in the order given, which decides whose bindings are
      // left standing at the end.
      for (const char* hero : heroes) c.Levels[0].Items.push_back({eng::TemplateRef{hero}, c.Levels[0].LevelObject});
      // Leaving here also leaves out the toggle, the car, the list of cameras and the two sets of
      // controls, which serve the switch alone.
      if (!withSwitch) return;
      auto& heroSwitch = holder.AddComponent<Eagle_GameController>();
      heroSwitch.minMap = c.miniMap;
      eng::GameObject& toggle = scene.CreateObject("PlayerToogle");
      toggle.AddComponent<eng::Image>();
      toggle.AddComponent<eng::Button>();
      heroSwitch.playerToogle = &toggle;
      heroSwitch.Car = eng::Sprite::Named("car icon");
      heroSwitch.Eagle = eng::Sprite::Named("eagle icon");
      eng::GameObject& car = scene.CreateObject("PoliceCar");
      car.SetActive(false);
      heroSwitch.policeCar = &car;
      carCamera.SetActive(false);
      // Index 0 belongs to the eagle and index 1 to the car, in the cameras as in the controls
      // below. The car and its camera start switched off, which matches a scene that begins with
      // the eagle.
      heroSwitch.cameras = {&rig, &carCamera};
      for (const char* set : {"EagleControls", "CarControls"}) {
        eng::GameObject& controls = scene.CreateObject(set);
        controls.AddComponent<eng::CanvasGroup>();
        heroSwitch.UI.emplace_back(&controls);
      }
    });
  }
  Eagle_GameController& Switch() { return *world_.FindObjectOfType<Eagle_GameController>(); }
  eng::Button& Toggle() { return *world_.Find("PlayerToogle")->GetComponent<eng::Button>(); }
  // Visible and Hidden both demand all three settings, so a set that is faded out but still takes
  // touches passes as neither.
  static bool Visible(const eng::Ref<eng::GameObject>& set) {
    const auto* group = set->GetComponent<eng::CanvasGroup>();
    return group->alpha == 1 && group->interactable && group->blocksRaycasts;
  }
  static bool Hidden(const eng::Ref<eng::GameObject>& set) {
    const auto* group = set->GetComponent<eng::CanvasGroup>();
    return group->alpha == 0 && !group->interactable && !group->blocksRaycasts;
  }
};

TEST_F(HeroSwitchTest, WiringBindsTheHeroToControllerSwitchFireButtonHealthAndMinimap) {
  RegisterHero("Eagle");
  BuildScene({"Eagle"});
  Play(1);
  // The wiring is checked after one step, which gives the spawned hero and the scene the chance to
  // start.
  world_.Step(0.02);
  eng::GameObject* hero = controller_->Object.get();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(controller_->controll->playerController.get(), hero->GetComponent<PlayerController>());
  EXPECT_EQ(world_.FindObjectOfType<FollowTargetCamera>()->Target.get(), hero);
  EXPECT_EQ(Switch().eagle.get(), hero);
  EXPECT_EQ(controller_->fireButton->onClick.runtimeListenerCount(), 2);  // body, then turret
  EXPECT_EQ(hero->GetComponent<weapons::PlayerDamageManager>()->healthSlider.get(), controller_->health.get());
  EXPECT_EQ(controller_->miniMap->target(), hero);
  EXPECT_TRUE(log_.contains("Eagle"));
  EXPECT_TRUE(Shown("Level1"));
}

TEST_F(HeroSwitchTest, TwoHeroesBothFireAndTheSceneEndsBoundToTheSecond) {
  // Both heroes are complete, so the start-up wires them one after the other. What can hold a
  // single hero, such as the camera's target or the minimap, ends with the second.
  RegisterHero("First");
  RegisterHero("Second");
  BuildScene({"First", "Second"});
  Play(1);
  world_.Step(0.02);
  eng::GameObject* second = controller_->Object.get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name, "Second");
  // Listeners add up where the other bindings are replaced: two heroes with two weapon controllers
  // each make four.
  EXPECT_EQ(controller_->fireButton->onClick.runtimeListenerCount(), 4);
  EXPECT_EQ(controller_->controll->playerController->gameObject().name, "Second");
  EXPECT_EQ(Switch().eagle.get(), second);
  EXPECT_EQ(controller_->miniMap->target(), second);
  EXPECT_EQ(world_.FindObjectOfType<FollowTargetCamera>()->Target.get(), second);
}

TEST_F(HeroSwitchTest, HeroOrSceneMissingAPartStopsTheStartUpWithAnError) {
  struct Case {
    const char* what;
    HeroParts parts;
    bool withSwitch;
    const char* error;
  };
  const Case cases[] = {{"no player", {false, true}, true, "no PlayerController"},
                        {"no hit points", {true, false}, true, "no PlayerDamageManager"},
                        {"no hero switch", {true, true}, false, "no Eagle_GameController"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All the cases share one world and one log, so the log is emptied for the error count to
    // belong to the current case.
    log_.clear();
    // The same name is registered again with other parts, so the level below spawns the variant of
    // this case.
    RegisterHero("Broken", c.parts);
    BuildScene({"Broken"}, c.withSwitch);
    Play(1);
    world_.Step(0.02);
    EXPECT_EQ(log_.count(eng::LogLevel::Error, c.error), 1);
    EXPECT_TRUE(log_.contains("the level does not start"));
    EXPECT_FALSE(Shown("Level1"));  // the level's content never came up
    // The scene itself has loaded: the failed wiring holds back the level's content but leaves the
    // pause menu in place.
    EXPECT_TRUE(Exists("PauseMenu"));
  }
}

TEST_F(HeroSwitchTest, SwitchingToTheCarPutsItAtHeightTenUnderTheEagleAndReportsTwice) {
  RegisterHero("Eagle");
  BuildScene({"Eagle"});
  Play(1);
  world_.Step(0.02);
  Eagle_GameController& s = Switch();
  // The height of 150 is far from the car's 10, so the check below can tell a fixed height from a
  // copied one. x and z are taken over from the eagle.
  s.eagle->transform().SetPosition({12, 150, -7});
  // Whatever the channel was sent while the level started is dropped, leaving the requests of the
  // press alone for the comparison.
  bridge_->Clear();
  ASSERT_TRUE(Toggle().Press());
  EXPECT_EQ(s.player, 1);
  EXPECT_FALSE(s.eagle->activeSelf());
  EXPECT_TRUE(s.policeCar->activeSelf());
  EXPECT_EQ(s.policeCar->transform().position(), eng::Vec3(12, 10, -7));
  EXPECT_FALSE(s.cameras[0]->activeSelf());
  EXPECT_TRUE(s.cameras[1]->activeSelf());
  EXPECT_TRUE(Hidden(s.UI[0]));
  EXPECT_TRUE(Visible(s.UI[1]));
  EXPECT_EQ(s.minMap->target(), s.policeCar.get());
  // The button shows what the next press leads to: the eagle while the car is driven, and the car
  // while the eagle flies.
  EXPECT_EQ(s.playerToogle->GetComponent<eng::Image>()->sprite.name, "eagle icon");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 108", "TestADShowNative 101"}));
  EXPECT_TRUE(log_.contains("切换成车"));
  EXPECT_TRUE(log_.contains("Gadi tu manga dae "));
}

TEST_F(HeroSwitchTest, PressingTwiceReturnsTheEagleTwentyAboveTheCar) {
  RegisterHero("Eagle");
  BuildScene({"Eagle"});
  Play(1);
  world_.Step(0.02);
  Eagle_GameController& s = Switch();
  ASSERT_TRUE(Toggle().Press());
  // The car is moved away from where it was put down, so the eagle's return can be traced to the
  // car and not to its own old position: 1.5 + 20 = 21.5 in height, with x and z unchanged.
  s.policeCar->transform().SetPosition({30, 1.5f, 40});  // where it drove to
  // Cleared after the first press, so the pair of requests checked below comes from the way back,
  // which sends the same two as the way out.
  bridge_->Clear();
  ASSERT_TRUE(Toggle().Press());
  EXPECT_EQ(s.player, 0);
  EXPECT_TRUE(s.eagle->activeSelf());
  EXPECT_FALSE(s.policeCar->activeSelf());
  EXPECT_EQ(s.eagle->transform().position(), eng::Vec3(30, 21.5f, 40));
  EXPECT_TRUE(s.cameras[0]->activeSelf());
  EXPECT_FALSE(s.cameras[1]->activeSelf());
  EXPECT_TRUE(Visible(s.UI[0]));
  EXPECT_TRUE(Hidden(s.UI[1]));
  EXPECT_EQ(s.minMap->target(), s.eagle.get());
  EXPECT_EQ(s.playerToogle->GetComponent<eng::Image>()->sprite.name, "car icon");
  // Still one listener after two presses: a switch must not attach the toggle again, or a later
  // press would switch there and back at once.
  EXPECT_EQ(Toggle().onClick.runtimeListenerCount(), 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative 108", "TestADShowNative 101"}));
  EXPECT_TRUE(log_.contains("切换机器人"));
}

TEST_F(HeroSwitchTest, TheSnapshotNamesAndPlacesTheFormInPlay) {
  RegisterHero("Eagle");
  BuildScene({"Eagle"});
  Play(1);
  world_.Step(0.02);
  Eagle_GameController& s = Switch();
  s.eagle->transform().SetPosition({12, 150, -7});
  struct Step {
    bool press;
    const char* form;
    eng::Vec3 at;
  };
  // Before any press, after the first (the car at height 10 under the eagle), after the second
  // (the eagle 20 above where the car was put).
  for (const Step& step : {Step{false, "Eagle", {12, 150, -7}}, Step{true, "PoliceCar", {12, 10, -7}},
                           Step{true, "Eagle", {12, 30, -7}}}) {
    if (step.press) {
      ASSERT_TRUE(Toggle().Press());
    }
    const nlohmann::ordered_json report = eng::StateReport::Collect()["vehiclePlayer"];
    EXPECT_EQ(report["player"], step.form) << report;
    EXPECT_EQ(report["position"], nlohmann::ordered_json({step.at.x, step.at.y, step.at.z})) << report;
    if (std::string(step.form) == "PoliceCar") {
      EXPECT_FALSE(report.contains("engineForce")) << "the hidden eagle's flight is not the car's";
    }
  }
}

}  // namespace
}  // namespace game::test
