// A mark that shows while a control does not respond, whatever turned the control off.

#include "engine/ui/DisabledMark.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFixture.h"

namespace eng::test {
namespace {

TEST(DisabledMark, FollowsTheControlsOwnSwitchFromTheFirstFrameOn) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& object = ui.AddRect(canvas, "Level2", {0.5f, 0.5f}, {0, 0}, {190, 160});
  Button& button = object.AddComponent<Button>();
  button.interactable = false;
  GameObject& lock = ui.AddRect(object, "Lock", {1, 1}, {-8, -8}, {58, 58});
  object.AddComponent<DisabledMark>().mark = lock;
  ui.world.Step(1.0 / 60.0);
  EXPECT_TRUE(lock.activeSelf()) << "locked from the start";

  // Switched on and off again within frames, as an unlock (and a later reset) does.
  for (const bool interactable : {true, false, true}) {
    button.interactable = interactable;
    ui.world.Step(1.0 / 60.0);
    EXPECT_EQ(lock.activeSelf(), !interactable) << interactable;
  }
}

TEST(DisabledMark, IgnoresAGroupThatBlocksTheControlAndWorksForAnySelectable) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
  group.interactable = false;  // a loading panel over an unlocked level
  GameObject& object = ui.AddRect(canvas, "Switch", {0.5f, 0.5f}, {0, 0}, {60, 30});
  Toggle& toggle = object.AddComponent<Toggle>();
  GameObject& mark = ui.AddRect(object, "Mark", {0.5f, 0.5f}, {0, 0}, {20, 20});
  object.AddComponent<DisabledMark>().mark = mark;
  ui.world.Step(1.0 / 60.0);
  EXPECT_FALSE(mark.activeSelf());
  toggle.interactable = false;
  ui.world.Step(1.0 / 60.0);
  EXPECT_TRUE(mark.activeSelf());
}

TEST(DisabledMark, WithoutAMarkOrAControlNothingHappens) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& bare = ui.AddRect(canvas, "Bare", {0.5f, 0.5f}, {0, 0}, {60, 30});
  GameObject& mark = ui.AddRect(bare, "Mark", {0.5f, 0.5f}, {0, 0}, {20, 20});
  bare.AddComponent<DisabledMark>().mark = mark;  // no selectable: nothing is locked
  ui.AddRect(canvas, "NoMark", {0.5f, 0.5f}, {0, 0}, {60, 30}).AddComponent<DisabledMark>();
  ui.world.Step(1.0 / 60.0);
  EXPECT_TRUE(mark.activeSelf()) << "left as the scene set it";
}

}  // namespace
}  // namespace eng::test
