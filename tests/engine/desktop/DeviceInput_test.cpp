// SDL's device events reach the engine's Input as a player's presses, in Input's coordinates.

#include "engine/desktop/DeviceInput.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/desktop/ControllerMapping.h"
#include "engine/desktop/KeyMapping.h"
#include "engine/input/Input.h"

namespace eng::desktop {
namespace {

// The event starts zeroed, so a test sets only the type and key symbol it cares about.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

// x and y are fractions of the window (0 to 1) measured from the top left, as SDL reports fingers,
// not points or pixels. The id is SDL's own and can be any number.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class DeviceInputTest : public ::testing::Test {
 protected:
  // 400 x 200 window points are drawn as 800 x 400 pixels, so mouse positions double, and 400 is
  // the height used to turn y upside down.
  void SetUp() override { devices_.SetWindowSize(400, 200, 800, 400); }  // a high-DPI window
  // Runs one frame: the events gathered since the last call go to Input first, then the world
  // steps. Checks made after it read the state of that frame, so events handled before one call
  // all count as the same frame.
  void Frame(float seconds = 1.0f / 60) {
    devices_.Feed(Input::Of(world_));
    world_.Step(seconds);
  }
  Input& input() { return Input::Of(world_); }

  World world_;
  DeviceInput devices_;
};

TEST_F(DeviceInputTest, KeysPressedAndReleasedBetweenFramesStillShowDownAndUp) {
  devices_.HandleEvent(Key(SDL_KEYDOWN, SDLK_e), input());
  // Both events arrive before a single Frame. Keeping just the latest key state would lose the
  // press, so the two edges must be reported although the key is no longer held.
  devices_.HandleEvent(Key(SDL_KEYUP, SDLK_e), input());
  Frame();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::E));
  EXPECT_TRUE(input().GetKeyUp(KeyCode::E));
  EXPECT_FALSE(input().GetKey(KeyCode::E));

  devices_.HandleEvent(Key(SDL_KEYDOWN, SDLK_RIGHT), input());
  // The step is half a second instead of the default sixtieth, and the bound is 0.5 rather than 1,
  // which leaves room for an axis that climbs towards its full value.
  Frame(0.5f);
  EXPECT_GT(input().GetAxis("Horizontal"), 0.5f);
}

TEST_F(DeviceInputTest, MouseReadsInDrawablePixelsFromTheBottomLeft) {
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;  // window points
  press.button.y = 50;
  devices_.HandleEvent(press, input());
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 2;
  devices_.HandleEvent(wheel, input());
  Frame();
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetButton("Fire1"));
  // (100, 50) in points is (200, 100) in pixels from the top, and 400 - 100 = 300 from the bottom.
  EXPECT_EQ(input().mousePosition(), Vec2(200, 300));
  EXPECT_EQ(input().mouseScrollDelta().y, 2);

  press.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger press: the touch counts, not this
  // The left button was never released, so it would read as held anyway. The right button can only
  // be down if this event got through.
  press.button.button = SDL_BUTTON_RIGHT;
  devices_.HandleEvent(press, input());
  Frame();
  EXPECT_FALSE(input().GetMouseButton(1));
}

TEST_F(DeviceInputTest, FingersBecomeTouchesThatBeginMoveAndEnd) {
  devices_.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), input());
  Frame();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  // SDL's id 77 becomes 0 and 78 below becomes 1: the game sees small numbers in order of touching
  // down.
  EXPECT_EQ(input().GetTouch(0).fingerId, 0);
  // 0.25 of 800 is 200 across; 0.25 of 400 is 100 from the top, so 300 from the bottom.
  EXPECT_EQ(input().GetTouch(0).position, Vec2(200, 300));

  devices_.HandleEvent(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f), input());
  devices_.HandleEvent(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f), input());
  Frame();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
  // From 0.25 to 0.5 of 800 pixels is a move of 200, with y unchanged.
  EXPECT_EQ(input().GetTouch(0).deltaPosition, Vec2(200, 0));
  EXPECT_EQ(input().GetTouch(1).fingerId, 1);

  // No event arrives in this frame, yet a resting finger must stay listed.
  Frame();
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);

  devices_.HandleEvent(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f), input());
  devices_.HandleEvent(Finger(SDL_FINGERUP, 78, 0.5f, 0.5f), input());
  Frame();
  // Lifted fingers are still listed for one frame, so the game can see them end, and are gone in
  // the next.
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(DeviceInputTest, TheWheelScrollsTheSameWayWhetherOrNotTheSystemFlipsIt) {
  for (const Uint32 direction : {SDL_MOUSEWHEEL_NORMAL, SDL_MOUSEWHEEL_FLIPPED}) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.direction = direction;
    // SDL negates the amounts it marks as flipped, so the sign has to be undone: -1.5 flipped and
    // 1.5 normal both give 1.5.
    wheel.wheel.preciseY = direction == SDL_MOUSEWHEEL_FLIPPED ? -1.5f : 1.5f;  // the same turn, as reported
    devices_.HandleEvent(wheel, input());
    // Each direction gets its own frame. A delta carried over from the first pass would make the
    // second read 3.
    Frame();
    EXPECT_EQ(input().mouseScrollDelta().y, 1.5f) << "direction " << direction;
  }
}

TEST_F(DeviceInputTest, AFingerLiftedInTheFrameItTouchedDownStillBeginsBeforeItEnds) {
  // A tap shorter than a frame (common when frames are slow): what it hit must see the press.
  devices_.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.25f, 0.25f), input());
  devices_.HandleEvent(Finger(SDL_FINGERUP, 5, 0.25f, 0.25f), input());
  Frame();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  // Nothing new is handled here: the end comes from the lift that was held back in the frame
  // before.
  Frame();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input().GetTouch(0).position, Vec2(200, 300));
  Frame();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST(KeyMappingTest, SdlKeysBecomeTheGamesKeyCodes) {
  // The pairs take both ends of the letter, digit and keypad runs, where an offset would go wrong.
  // SDL numbers keypad 0 after keypad 9, so it doesn't fit the run of 1 to 9. A key with no
  // counterpart gives None.
  const std::pair<SDL_Keycode, KeyCode> cases[] = {
      {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},      {SDLK_F12, KeyCode::F12},       {SDLK_KP_0, KeyCode::Keypad0},
      {SDLK_KP_9, KeyCode::Keypad9},  {SDLK_SPACE, KeyCode::Space},   {SDLK_LCTRL, KeyCode::LeftControl},
      {SDLK_UP, KeyCode::UpArrow},    {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_CAPSLOCK, KeyCode::None},
  };
  for (const auto& [sdl, expected] : cases) EXPECT_EQ(KeyCodeFromSdl(sdl), expected) << SDL_GetKeyName(sdl);
  // SDL counts left, middle, right as 1, 2, 3, while the game has right as 1, so subtracting one
  // is not enough. An unknown button gives -1.
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(MouseButtonFromSdl(9), -1);
}

TEST(ControllerMappingTest, SticksPointUpPositiveTriggersPressPastHalfAndTheDpadSteersAnIdleStick) {
  ControllerState pad;
  pad.axes[SDL_CONTROLLER_AXIS_LEFTX] = 32767;
  // SDL's vertical axis grows downwards, so the sign flips. The range is uneven, yet -32768 and
  // 32767 must both come out as exactly 1.
  pad.axes[SDL_CONTROLLER_AXIS_LEFTY] = -32768;  // pushed up
  pad.axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] = 20000;
  pad.buttons[SDL_CONTROLLER_BUTTON_A] = true;
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_DOWN] = true;  // ignored: the stick is not idle
  ControllerFeed feed = MapController(pad);
  EXPECT_FLOAT_EQ(feed.axes[0], 1);
  EXPECT_FLOAT_EQ(feed.axes[1], 1);
  // 20000 / 32767 is about 0.61.
  EXPECT_NEAR(feed.axes[5], 0.61f, 0.01f);
  EXPECT_TRUE(feed.buttons[0]);
  // The d-pad still counts as a button even when it doesn't steer the stick.
  EXPECT_TRUE(feed.buttons[12]);  // d-pad down
  EXPECT_TRUE(feed.buttons[16]);  // right trigger past half way
  EXPECT_FALSE(feed.buttons[15]);

  pad = ControllerState{};
  // 3000 / 32767 is about 0.09, small enough to count as idle, so the d-pad takes over both axes
  // at full strength.
  pad.axes[SDL_CONTROLLER_AXIS_LEFTY] = 3000;  // resting drift
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_UP] = true;
  pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = true;
  feed = MapController(pad);
  EXPECT_FLOAT_EQ(feed.axes[0], -1);
  EXPECT_FLOAT_EQ(feed.axes[1], 1);
}

}  // namespace
}  // namespace eng::desktop
