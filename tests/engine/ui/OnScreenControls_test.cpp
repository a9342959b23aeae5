/*
 * Feeds touches into Input and checks that the on-screen stick and buttons turn them into axis and
 * button values. Each call to Touches sets the finger list and steps one frame, and the results
 * are then read back from the same Input that game code would ask.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

constexpr double kFrame = 1.0 / 60;

class OnScreenControlsTest : public ::testing::Test {
 protected:
  OnScreenControlsTest() {
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
  }
  // A control whose centre is at `centre` (pixels = units on the 1280x720 reference screen).
  GameObject& Control(const std::string& name, Vec2 centre, Vec2 size) {
    GameObject& object = world.CreateObject(name, &canvas.transform());
    auto& rt = object.AddComponent<RectTransform>();
    // With the anchors in the bottom left corner, anchoredPosition equals the screen pixel of the
    // control's centre, so touches can use the same numbers.
    rt.SetAnchors({0, 0});
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    object.AddComponent<Image>();
    return object;
  }
  void Touches(std::vector<Touch> touches) {
    input.SetTouches(std::move(touches));
    world.Step(kFrame);
  }

  // The world has to be declared first: members are initialised in order of declaration, and
  // canvas and input are both made from it.
  World world;
  GameObject& canvas = world.CreateObject("Canvas");
  Input& input = Input::Of(world);
};

TEST_F(OnScreenControlsTest, TheStickFeedsItsAxesWhileDraggedAndReturnsToZero) {
  OnScreenJoystick& stick = Control("MoveStick", {200, 200}, {200, 200}).AddComponent<OnScreenJoystick>();

  Touches({Touch{0, {200, 200}, {0, 0}, TouchPhase::Began}});
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  // The finger is 30 units above where it went down, and a full deflection is 100 units, so the
  // axis reads 0.3.
  Touches({Touch{0, {200, 230}, {0, 30}, TouchPhase::Moved}});
  EXPECT_NEAR(input.GetAxis("Vertical"), 0.3f, 1e-5f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0, 1e-5f);
  // The finger is now 300 units to the right and level with the centre, so the horizontal axis is
  // held at 1 and the vertical part is gone.
  Touches({Touch{0, {500, 200}, {300, -30}, TouchPhase::Moved}});  // beyond the range: full right
  EXPECT_NEAR(input.GetAxis("Horizontal"), 1, 1e-5f);
  EXPECT_NEAR(stick.value().y, 0, 1e-5f);

  Touches({Touch{0, {500, 200}, {0, 0}, TouchPhase::Ended}});
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
}

TEST_F(OnScreenControlsTest, TheFireButtonIsHeldWhileAFingerRestsOnItBesideTheStick) {
  Control("MoveStick", {200, 200}, {200, 200}).AddComponent<OnScreenJoystick>();
  auto& fire = Control("Fire", {1100, 200}, {120, 120}).AddComponent<OnScreenButton>();
  fire.buttonName = "Fire2";

  Touches({Touch{0, {200, 200}, {0, 0}, TouchPhase::Began}});
  // The second finger lands while the first is still dragging; each control must follow its own
  // touch id.
  Touches({Touch{0, {200, 260}, {0, 60}, TouchPhase::Moved}, Touch{1, {1100, 200}, {0, 0}, TouchPhase::Began}});
  EXPECT_TRUE(input.GetButtonDown("Fire2"));
  EXPECT_NEAR(input.GetAxis("Vertical"), 0.6f, 1e-5f);
  Touches({Touch{0, {200, 260}, {0, 0}, TouchPhase::Stationary}, Touch{1, {1100, 200}, {0, 0}, TouchPhase::Stationary}});
  EXPECT_TRUE(input.GetButton("Fire2"));
  Touches({Touch{1, {1100, 200}, {0, 0}, TouchPhase::Ended}});
  EXPECT_FALSE(input.GetButton("Fire2"));
}

TEST_F(OnScreenControlsTest, AnAxisButtonHoldsItsValueAndDisablingReleasesIt) {
  GameObject& object = Control("Up", {1100, 500}, {100, 100});
  auto& up = object.AddComponent<OnScreenButton>();
  up.axisName = "Shift";
  up.axisValue = 1;

  Touches({Touch{4, {1100, 500}, {0, 0}, TouchPhase::Began}});
  EXPECT_EQ(input.GetAxis("Shift"), 1);
  // No frame runs before the next check, so the axis has to be released by the deactivation
  // itself.
  object.SetActive(false);  // the control set is switched away mid-press
  EXPECT_EQ(input.GetAxis("Shift"), 0);
}

}  // namespace
}  // namespace eng
