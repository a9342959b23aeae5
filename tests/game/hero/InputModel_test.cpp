// The input model's two schemes and the controller that hands each physics step's codes out.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"
#include "game/hero/HelicopterInputModel.h"
#include "game/hero/InputController.h"

namespace game::test {
namespace {

using A = ActionCode;

// Sets axis and button values, asks the input model for its codes and compares the whole list, so
// the order of the codes is checked as well as their presence. Poll makes one such round trip and
// puts its inputs back to rest, which lets one test call it repeatedly. The two controller tests
// leave Poll out and step the world, so that InputController does the asking.
class InputModelTest : public ::testing::Test {
 protected:
  InputModelTest() {
    std::vector<eng::InputAxisDefinition> axes = eng::Input::DefaultAxes();
    // These four names are appended to the default axes, and SetAxes then receives the joined
    // list.
    for (const char* name : {"Shift", "TurnForce", "Energy", "Slow"}) axes.push_back({.name = name});
    input_.SetAxes(axes);
    eng::GameObject& player = world_.CreateObject("Player");
    model_ = &player.AddComponent<HelicopterInputModel>();
  }
  // The values are set before the world step so that the input system has them when the model
  // reads it. They are cleared only after ProcessingInput has run. The scheme is set on every call
  // because the model keeps the last one it was given.
  ActionList Poll(InputModelType type, std::initializer_list<std::pair<const char*, float>> axes, bool fire = false,
                  const char* fireButton = "Fire1") {
    for (const auto& [name, value] : axes) input_.SetAxisValue(name, value);
    input_.SetButton(fireButton, fire);
    world_.Step(1.0 / 60.0);
    model_->SetModelType(type);
    ActionList list{A::GunTurmPressed};  // a stale entry: the model replaces the contents
    model_->ProcessingInput(list);
    for (const auto& [name, value] : axes) input_.SetAxisValue(name, 0);
    input_.SetButton(fireButton, false);
    return list;
  }

  eng::World world_;
  eng::Input& input_ = eng::Input::Of(world_);
  HelicopterInputModel* model_ = nullptr;
};

TEST_F(InputModelTest, MobileSchemeSeparatesTheRestingStickFromItsDeadZone) {
  struct Case {
    const char* name;
    float vertical, horizontal;
    ActionList expected;
  };
  // Two limits are at work. A deflection of 0.2 gives no direction but 0.3 does, so the dead zone
  // ends between them. SlowTransform comes first while both axes are below 0.5: 0.45 still has it,
  // and exactly 0.5 does not.
  const Case cases[] = {
      {"centred", 0, 0, {A::SlowTransform}},
      {"inside the dead zone", 0.2f, -0.2f, {A::SlowTransform}},
      {"slow and forward", 0.3f, 0.1f, {A::SlowTransform, A::ForwardPressed}},
      {"resting limit counts as moving", 0.5f, 0, {A::ForwardPressed}},
      {"back and right", -0.8f, 0.6f, {A::BackPressed, A::RightPressed}},
      {"slow and left", 0, -0.45f, {A::SlowTransform, A::LeftPressed}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Poll(InputModelType::Mobile, {{"Vertical", c.vertical}, {"Horizontal", c.horizontal}}), c.expected)
        << c.name;
  }
}

TEST_F(InputModelTest, MobileSchemeOrderAndItsOwnFireButton) {
  // The expected order is fixed by the model, not by the order of the axes here. The wheel is
  // turned as well, yet no weapon switch is expected, because this scheme ignores it.
  const ActionList all = Poll(InputModelType::Mobile,
                              {{"Vertical", 1}, {"Energy", -1}, {"Shift", 1}, {"TurnForce", 1}, {"Mouse ScrollWheel", 1}},
                              true, "Fire2");
  EXPECT_EQ(all, (ActionList{A::ForwardPressed, A::EngineDownSpeedPressed, A::SpeedUpPressed, A::TurnLeftPressed,
                             A::WeaponFire}));
  // Fire1 is held but yields no WeaponFire in the mobile scheme.
  EXPECT_EQ(Poll(InputModelType::Mobile, {{"Vertical", 1}}, true, "Fire1"), (ActionList{A::ForwardPressed}));
}

// The player's "invert pitch" turns "Vertical" around in both schemes, and nothing else.
TEST_F(InputModelTest, InvertedPitchSwapsForwardAndBackOnly) {
  // The flag stays set for both polls. Vertical 1 is read as −1 and gives BackPressed, while
  // Horizontal 1 still gives RightPressed. In the mobile poll −0.8 becomes 0.8, which is past the
  // resting limit, so no SlowTransform appears.
  model_->invertPitch = true;
  EXPECT_EQ(Poll(InputModelType::Keyboard, {{"Vertical", 1}, {"Horizontal", 1}}),
            (ActionList{A::BackPressed, A::RightPressed}));
  EXPECT_EQ(Poll(InputModelType::Mobile, {{"Vertical", -0.8f}}), (ActionList{A::ForwardPressed}));
}

TEST_F(InputModelTest, KeyboardSchemeHasNoDeadZoneAndAFixedOrder) {
  // A stick at rest gives an empty list here, where the mobile scheme gives SlowTransform.
  EXPECT_TRUE(Poll(InputModelType::Keyboard, {}).empty());
  // Deflections of 0.01 are enough to count. Shift comes before Vertical in this scheme, the
  // reverse of the mobile order, and SlowTransform comes from its own axis. A negative TurnForce
  // turns right.
  const ActionList all = Poll(InputModelType::Keyboard,
                              {{"Shift", -0.01f}, {"Vertical", 0.01f}, {"Horizontal", -1}, {"Energy", 1},
                               {"TurnForce", -0.5f}, {"Slow", 1}, {"Mouse ScrollWheel", 0.1f}},
                              true);
  EXPECT_EQ(all, (ActionList{A::SpeedDownPressed, A::ForwardPressed, A::LeftPressed, A::EngineUpSpeedPressed,
                             A::TurnRightPressed, A::SlowTransform, A::WeaponFire, A::WeaponSwitchUp}));
  EXPECT_EQ(Poll(InputModelType::Keyboard, {{"Mouse ScrollWheel", -0.1f}}), (ActionList{A::WeaponSwitchDown}));
}

TEST_F(InputModelTest, ControllerDispatchesEveryPhysicsStepAndTogglesItsScheme) {
  eng::GameObject& holder = world_.CreateObject("InputController");
  InputController& controller = holder.AddComponent<InputController>();
  controller.InputModel = model_;
  // Starts from the keyboard scheme, so that a stick at rest gives empty lists and the first
  // toggle leads to Mobile.
  controller.ChangeControllers(false);
  EXPECT_EQ(InputController::runtime(), &controller);
  std::vector<ActionList> heard;
  // The id is kept because Remove needs it to detach this listener later.
  const CallbackId id = controller.AcionPressed.Add([&](const ActionList& list) { heard.push_back(list); });
  for (int i = 0; i < 5; ++i) world_.Step(0.02);
  EXPECT_EQ(heard.size(), 5u);
  EXPECT_TRUE(heard.back().empty());  // passed even when empty
  controller.ChangeCotroller();
  EXPECT_EQ(model_->GetModelType(), InputModelType::Mobile);
  world_.Step(0.02);
  // Nothing is touched, so the mobile scheme reports only its resting code; this is the sixth list
  // heard.
  EXPECT_EQ(heard.back(), (ActionList{A::SlowTransform}));
  controller.ChangeCotroller();
  EXPECT_EQ(model_->GetModelType(), InputModelType::Keyboard);
  controller.AcionPressed.Remove(id);
  world_.Step(0.02);
  // Still six: the step after Remove no longer reaches the listener.
  EXPECT_EQ(heard.size(), 6u);

  InputController& second = world_.CreateObject("Second").AddComponent<InputController>();
  EXPECT_EQ(InputController::runtime(), &controller) << "the first controller keeps runtime";
  (void)second;
}

TEST_F(InputModelTest, ControllerWithoutModelReportsOnce) {
  eng::LogCapture log;
  // A HelicopterInputModel exists on the player object, but the controller does not look for it;
  // its field has to be assigned.
  world_.CreateObject("InputController").AddComponent<InputController>();
  for (int i = 0; i < 3; ++i) world_.Step(0.02);
  EXPECT_EQ(log.count("InputController: no InputModel"), 1);
}

}  // namespace
}  // namespace game::test
