/*
 * Checks the frame-by-frame life of keys, mouse buttons and touches in Input, and the table of key
 * names. Device events are queued by the Set calls and become visible at the next world.Step,
 * which also ends the one-frame down and up edges of the step before. Tests therefore read between
 * steps, and the order of setting, stepping and reading is what they check.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"

namespace eng {
namespace {

constexpr double kFrame = 1.0 / 60;

// What the three key queries said in one frame, kept so that four frames can be compared side by
// side afterwards.
struct Frame {
  bool held, down, up;
};

TEST(Keys, DownAndUpLastExactlyOneFrame) {
  World world;
  Input& input = Input::Of(world);
  auto read = [&] { return Frame{input.GetKey(KeyCode::E), input.GetKeyDown(KeyCode::E), input.GetKeyUp(KeyCode::E)}; };

  input.SetKey(KeyCode::E, true);
  world.Step(kFrame);
  const Frame pressed = read();
  world.Step(kFrame);
  const Frame holding = read();
  input.SetKey(KeyCode::E, false);
  world.Step(kFrame);
  const Frame released = read();
  world.Step(kFrame);
  const Frame after = read();

  EXPECT_TRUE(pressed.held && pressed.down && !pressed.up);
  EXPECT_TRUE(holding.held && !holding.down && !holding.up);
  EXPECT_TRUE(!released.held && !released.down && released.up);
  EXPECT_TRUE(!after.held && !after.down && !after.up);
}

TEST(Keys, ATapBetweenTwoFramesIsStillSeenOnce) {
  World world;
  Input& input = Input::Of(world);
  input.SetKey(KeyCode::Space, true);
  // Pressed and released before any step: the key ends up not held, yet both edges must survive to
  // the next frame or a quick tap would be lost.
  input.SetKey(KeyCode::Space, false);
  world.Step(kFrame);

  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  // The default table ties "Jump" to the space bar, so the named button must see the tap as well.
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  world.Step(kFrame);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(input.GetButtonDown("Jump"));
}

TEST(Keys, MouseButtonsAreKeysToo) {
  World world;
  Input& input = Input::Of(world);
  input.SetMouseButton(1, true);
  world.Step(kFrame);

  EXPECT_TRUE(input.GetMouseButtonDown(1));
  // One button state is read three ways: by mouse index, by key code and through the default
  // "Fire2" entry.
  EXPECT_TRUE(input.GetKey(KeyCode::Mouse1));
  EXPECT_TRUE(input.GetButton("Fire2"));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButton(9));  // no such button: not pressed, no crash
}

TEST(Keys, KeysReadByNameAndUnknownNamesReadAsNotPressed) {
  World world;
  Input& input = Input::Of(world);
  input.SetKey(KeyCode::LeftControl, true);
  world.Step(kFrame);

  LogCapture log;
  // Both spellings work, the table form "left ctrl" and the enum form "LeftControl".
  EXPECT_TRUE(input.GetKey("left ctrl"));
  EXPECT_TRUE(input.GetKeyDown("LeftControl"));
  EXPECT_FALSE(input.GetKey("Hyper"));
  EXPECT_FALSE(input.GetKey("Hyper"));
  // The name is looked up twice but reported once.
  EXPECT_EQ(log.count(LogLevel::Error, "\"Hyper\""), 1);
}

TEST(KeyCodeNames, EveryKeyRoundTripsThroughItsName) {
  // Starts at 1, leaving out the code with value 0. Two keys sharing a name would fail here, since
  // the name can lead back to only one of them.
  for (int i = 1; i < kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
  }
}

TEST(KeyCodeNames, ShortTableNamesAreAccepted) {
  struct Case {
    const char* name;
    KeyCode key;
  };
  const Case cases[] = {
      {"a", KeyCode::A},           {"1", KeyCode::Alpha1},          {"space", KeyCode::Space},
      {"left ctrl", KeyCode::LeftControl}, {"right shift", KeyCode::RightShift}, {"up", KeyCode::UpArrow},
      {"enter", KeyCode::Return},  {"escape", KeyCode::Escape},     {"mouse 0", KeyCode::Mouse0},
      {"joystick button 3", KeyCode::JoystickButton3}, {"f12", KeyCode::F12}, {"[5]", KeyCode::Keypad5},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
  EXPECT_FALSE(KeyCodeFromName("").has_value());
  // Only a full match counts: "Alpha1" followed by another digit must not be taken for Alpha1.
  EXPECT_FALSE(KeyCodeFromName("Alpha10").has_value());
  // Several names may lead to one key, but the way back gives a single form.
  EXPECT_EQ(KeyCodeName(KeyCode::LeftControl), "LeftControl");
}

TEST(Touches, AFingerThatLiftsIsReportedOnceThenGone) {
  World world;
  Input& input = Input::Of(world);
  input.SetTouches({Touch{7, {10, 20}, {0, 0}, TouchPhase::Began}});
  world.Step(kFrame);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

  world.Step(kFrame);  // nothing new from the device: the finger rests
  ASSERT_EQ(input.touchCount(), 1);
  // With no new report the finger is kept, and its phase moves on from Began so that the touch
  // does not seem to start again.
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

  input.SetTouches({Touch{7, {10, 20}, {0, 0}, TouchPhase::Ended}});
  world.Step(kFrame);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  world.Step(kFrame);
  // Ended is shown for one frame, then the touch is removed.
  EXPECT_EQ(input.touchCount(), 0);

  LogCapture log;
  // An index out of range yields a touch that reads as Ended, plus an error in the log.
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(log.count(LogLevel::Error, "no touch 0"), 1);
}

}  // namespace
}  // namespace eng
