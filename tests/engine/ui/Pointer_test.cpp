/*
 * Runs mouse and touch input through whole frames and checks the pointer events, clicks and
 * immediate-mode GUI commands that come out. Input is set first and takes effect in the following
 * world step, so each press, move and release gets its own frame. A control keeps the pointer that
 * went down on it until the release, and a click also needs that release to be over the control.
 * The GUI tests do the same for a component that redraws its controls in OnGUI.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Gui.h"

namespace eng {
namespace {

using test::UIFixture;

constexpr double kFrame = 1.0 / 60;

// Records the pointer events it receives.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
 public:
  std::vector<std::string> events;
  Vec2 lastDelta{0};
  void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
  void OnDrag(const PointerEvent& e) override {
    events.push_back("drag");
    // The delta is kept apart from the event names so that a test can compare the list and the
    // distance separately.
    lastDelta = e.delta;
  }
};

TEST(EventSystem, TheMouseClicksAButtonWhenPressedAndReleasedOverIt) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int clicks = 0;
  ui.AddButton(canvas, "Play", {0, 0}, {200, 100}, &clicks);
  Input& input = Input::Of(ui.world);

  input.SetMousePosition({640, 360});
  input.SetMouseButton(0, true);
  ui.world.Step(kFrame);
  EXPECT_EQ(clicks, 0);  // a click needs the release
  input.SetMouseButton(0, false);
  ui.world.Step(kFrame);
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, ReleasingAwayFromTheButtonIsNoClick) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int clicks = 0;
  ui.AddButton(canvas, "Play", {0, 0}, {200, 100}, &clicks);
  Input& input = Input::Of(ui.world);

  input.SetMousePosition({640, 360});
  input.SetMouseButton(0, true);
  ui.world.Step(kFrame);
  // Position and button change before the same step, so the release is seen at (100, 100), well
  // away from the button.
  input.SetMousePosition({100, 100});
  input.SetMouseButton(0, false);
  ui.world.Step(kFrame);

  EXPECT_EQ(clicks, 0);
}

TEST(EventSystem, AFingerDragsTheControlItWentDownOnWhereverItMoves) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  // The stick is 100 units square around (100, 100), so the move to x = 400 leaves it far behind
  // and still has to arrive as a drag.
  GameObject& stick = ui.AddRect(canvas, "Stick", {0, 0}, {100, 100}, {100, 100});
  stick.AddComponent<Image>();
  PointerProbe& probe = stick.AddComponent<PointerProbe>();
  Input& input = Input::Of(ui.world);

  input.SetTouches({Touch{3, {100, 100}, {0, 0}, TouchPhase::Began}});
  ui.world.Step(kFrame);
  input.SetTouches({Touch{3, {400, 120}, {300, 20}, TouchPhase::Moved}});  // far outside the stick
  ui.world.Step(kFrame);
  input.SetTouches({Touch{3, {400, 120}, {0, 0}, TouchPhase::Ended}});
  ui.world.Step(kFrame);

  EXPECT_EQ(probe.events, (std::vector<std::string>{"down", "drag", "up"}));  // released elsewhere: no click
  EXPECT_EQ(probe.lastDelta, Vec2(300, 20));
  // The release must also give up the capture, or this finger id would stay bound to the stick.
  EXPECT_FALSE(EventSystem::Of(ui.world).IsPointerCaptured(3));
}

TEST(EventSystem, TwoFingersAreTrackedApart) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& left = ui.AddRect(canvas, "Left", {0, 0}, {0, 0}, {200, 200}, {0, 0});
  left.AddComponent<Image>();
  PointerProbe& stick = left.AddComponent<PointerProbe>();
  int fire = 0;
  // An offset of 500 from the centre puts the button at pixel (1140, 360), where the second finger
  // goes down.
  ui.AddButton(canvas, "Fire", {500, 0}, {100, 100}, &fire);
  Input& input = Input::Of(ui.world);

  input.SetTouches({Touch{0, {50, 50}, {0, 0}, TouchPhase::Began}});
  ui.world.Step(kFrame);
  input.SetTouches({Touch{0, {60, 50}, {10, 0}, TouchPhase::Moved}, Touch{1, {1140, 360}, {0, 0}, TouchPhase::Began}});
  ui.world.Step(kFrame);
  input.SetTouches({Touch{0, {60, 50}, {0, 0}, TouchPhase::Stationary}, Touch{1, {1140, 360}, {0, 0}, TouchPhase::Ended}});
  ui.world.Step(kFrame);

  EXPECT_EQ(fire, 1);
  // The first finger is still resting on the stick: standing still adds no drag, and without a
  // release there is no "up".
  EXPECT_EQ(stick.events, (std::vector<std::string>{"down", "drag"}));
  EXPECT_TRUE(EventSystem::Of(ui.world).IsPointerCaptured(0));
}

// Draws in OnGUI what a weapon's crosshair would.
class Crosshair : public Component {
 public:
  bool clicked = false;
  void OnGUI() override {
    Gui::DrawTexture(Rect(620, 340, 40, 40), "crosshair");
    Gui::Label(Rect(10, 10, 200, 20), "锁定");
    // The result is overwritten on each OnGUI call, so a click shows here until the next frame's
    // call replaces it.
    clicked = Gui::Button(Rect(0, 0, 100, 50), "Reset");
  }
};

TEST(Gui, RecordsTheCommandsOfThisFrameOnly) {
  World world;
  world.CreateObject("Launcher").AddComponent<Crosshair>();

  world.Step(kFrame);
  // The second step is the point of the test: if commands piled up over frames, there would be six
  // instead of three.
  world.Step(kFrame);

  const auto& commands = GuiLayer::Of(world).commands();
  // ASSERT ends the test on a wrong size, which keeps the indexing below within bounds.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, GuiCommand::Kind::Texture);
  EXPECT_EQ(commands[0].textureName, "crosshair");
  EXPECT_EQ(commands[1].text, "锁定");
  EXPECT_EQ(commands[2].kind, GuiCommand::Kind::Button);
}

TEST(Gui, AButtonReportsAClickInTopLeftCoordinates) {
  World world;
  Crosshair& gui = world.CreateObject("Launcher").AddComponent<Crosshair>();
  Input& input = Input::Of(world);
  world.Step(kFrame);  // the button is on screen before the player presses it

  // The button covers y 0..50 from the top: on a 720-high screen that is y 670..720 from the bottom.
  input.SetMousePosition({50, 700});
  input.SetMouseButton(0, true);
  world.Step(kFrame);
  EXPECT_FALSE(gui.clicked);
  // As with canvas buttons, the press alone is no click. The release reports it for one frame, and
  // the frame after that reads false again.
  input.SetMouseButton(0, false);
  world.Step(kFrame);
  EXPECT_TRUE(gui.clicked);
  world.Step(kFrame);
  EXPECT_FALSE(gui.clicked);
}

}  // namespace
}  // namespace eng
