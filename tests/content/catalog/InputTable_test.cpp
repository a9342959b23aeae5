/*
 * Registers the real content in bare worlds and checks its input table from the game's side. One
 * test asks whether the axes exist and their key names resolve; the other holds keys down and
 * reads the sign each axis settles on.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"

namespace {

TEST(InputTable, EveryAxisTheGameReadsIsBoundToKeysThatExist) {
  eng::LogCapture capture;
  eng::World world;
  content::RegisterContent(world);
  EXPECT_EQ(capture.count(eng::LogLevel::Error, "Input table"), 0) << "every key name resolves";
  eng::Input& input = eng::Input::Of(world);
  for (const char* name : {"Horizontal", "Vertical", "Shift", "TurnForce", "Energy", "Slow", "Fire1", "Fire2",
                           "Mouse X", "Mouse Y", "Mouse ScrollWheel"}) {
    EXPECT_TRUE(input.HasAxis(name)) << name;
  }
}

TEST(InputTable, TurnKeysGiveTheSignsTheFlightModelExpects) {
  struct Case {
    eng::KeyCode key;
    const char* axis;
    float sign;
  };
  const Case cases[] = {
      {eng::KeyCode::Q, "TurnForce", 1}, {eng::KeyCode::E, "TurnForce", -1}, {eng::KeyCode::LeftShift, "Shift", 1},
      {eng::KeyCode::Z, "Shift", -1},    {eng::KeyCode::R, "Energy", 1},     {eng::KeyCode::F, "Energy", -1},
      {eng::KeyCode::X, "Slow", 1},
  };
  // Each case gets its own world, so a key held for one case cannot pull on the same axis in the
  // next, as Q and E would on TurnForce.
  for (const Case& c : cases) {
    eng::World world;
    content::RegisterContent(world);
    eng::Input& input = eng::Input::Of(world);
    input.SetKey(c.key, true);
    // Half a second of frames lets an axis that ramps up reach its full value before the exact
    // comparison.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(input.GetAxis(c.axis), c.sign) << c.axis;
  }
}

}  // namespace
