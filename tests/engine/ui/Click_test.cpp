/*
 * Checks which button a click reaches, by screen point with ClickAt and by object path with
 * ClickPath. The fixture builds canvases and buttons, each button counts its clicks in an int
 * passed by pointer, and the tests compare those counters with the returned bool. ClickAt has to
 * respect drawing order, canvas groups and raycast flags. ClickPath goes by name, so it needs no
 * position but still refuses objects that can't be pressed. A return of true means that a control
 * took the click, not merely that something was hit.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"

namespace eng {
namespace {

using test::UIFixture;

// Screen 1280x720, canvas reference 1280x720: one unit is one pixel and the centre is (640, 360).
constexpr Vec2 kCentre{640, 360};

TEST(Click, ReachesTheTopmostButtonUnderThePoint) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int below = 0, above = 0;
  ui.AddButton(canvas, "Below", {0, 0}, {200, 100}, &below);
  // Relative to the centre, "Below" spans x -100 to 100 and "Above" -50 to 150. They overlap at 0,
  // while -90 lies on "Below" alone.
  ui.AddButton(canvas, "Above", {50, 0}, {200, 100}, &above);  // later sibling: drawn on top

  EXPECT_TRUE(UIRaycaster::ClickAt(ui.world, kCentre + Vec2(0, 0)));   // both cover it: the later wins
  EXPECT_TRUE(UIRaycaster::ClickAt(ui.world, kCentre + Vec2(-90, 0)));  // only the lower covers it

  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

TEST(Click, MissesEverythingOutsideTheButtons) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int clicks = 0;
  ui.AddButton(canvas, "Play", {0, 0}, {200, 100}, &clicks);

  // The button reaches 100 units sideways and 50 upwards from the centre, so both points miss it
  // by a single unit.
  EXPECT_FALSE(UIRaycaster::ClickAt(ui.world, kCentre + Vec2(101, 0)));
  EXPECT_FALSE(UIRaycaster::ClickAt(ui.world, kCentre + Vec2(0, 51)));
  EXPECT_EQ(clicks, 0);
}

TEST(Click, AHigherSortingOrderCanvasIsHitFirst) {
  UIFixture ui;
  // If creation order decided, the Hud canvas would win as the later one; the sorting order of 5
  // against 0 has to override that.
  GameObject& top = ui.AddCanvas("Dialog", 5);  // created first, sorted above
  GameObject& hud = ui.AddCanvas("Hud", 0);
  int dialog = 0, hudClicks = 0;
  ui.AddButton(top, "Ok", {0, 0}, {100, 100}, &dialog);
  ui.AddButton(hud, "Fire", {0, 0}, {100, 100}, &hudClicks);

  UIRaycaster::ClickAt(ui.world, kCentre);

  EXPECT_EQ(dialog, 1);
  EXPECT_EQ(hudClicks, 0);
}

TEST(Click, AButtonThatIsNotInteractableSwallowsTheClick) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int below = 0, locked = 0;
  ui.AddButton(canvas, "Below", {0, 0}, {200, 100}, &below);
  // The locked button lies on top and still takes the hit. The search does not go on to "Below",
  // so neither counter moves and ClickAt returns false.
  ui.AddButton(canvas, "Locked", {0, 0}, {200, 100}, &locked).interactable = false;

  EXPECT_FALSE(UIRaycaster::ClickAt(ui.world, kCentre));
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(below, 0);
}

TEST(Click, ACanvasGroupThatIsNotInteractableBlocksItsButtons) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& panel = ui.AddPanel(canvas, "Controls");
  auto& group = panel.AddComponent<CanvasGroup>();
  int clicks = 0;
  ui.AddButton(panel, "Fire", {0, 0}, {100, 100}, &clicks);

  // The flag is flipped between two clicks on the same button, so the group's state has to be read
  // at click time and not stored when the button is added.
  group.interactable = false;
  EXPECT_FALSE(UIRaycaster::ClickAt(ui.world, kCentre));
  group.interactable = true;
  EXPECT_TRUE(UIRaycaster::ClickAt(ui.world, kCentre));
  EXPECT_EQ(clicks, 1);
}

TEST(Click, ACanvasGroupThatDoesNotBlockRaycastsLetsClicksThroughToWhatLiesBeneath) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int below = 0, hidden = 0;
  ui.AddButton(canvas, "Below", {0, 0}, {100, 100}, &below);
  GameObject& panel = ui.AddPanel(canvas, "HiddenPanel");
  auto& group = panel.AddComponent<CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  // This flag takes the panel's contents out of the hit search. Turning interactable off stops a
  // button from reacting but still leaves it in the way, as the tests above show.
  group.blocksRaycasts = false;
  ui.AddButton(panel, "Hidden", {0, 0}, {100, 100}, &hidden);

  EXPECT_TRUE(UIRaycaster::ClickAt(ui.world, kCentre));
  EXPECT_EQ(below, 1);
  EXPECT_EQ(hidden, 0);
}

TEST(Click, AnInactiveButtonIsNotHit) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int below = 0, inactive = 0;
  ui.AddButton(canvas, "Below", {0, 0}, {100, 100}, &below);
  // The inactive button is the later sibling, so it would win the hit if inactive objects were
  // searched.
  ui.AddButton(canvas, "Inactive", {0, 0}, {100, 100}, &inactive).gameObject().SetActive(false);

  UIRaycaster::ClickAt(ui.world, kCentre);

  EXPECT_EQ(below, 1);
  EXPECT_EQ(inactive, 0);
}

TEST(Click, APlainGraphicOnTopBlocksButOneWithoutRaycastTargetDoesNot) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int clicks = 0;
  ui.AddButton(canvas, "Play", {0, 0}, {100, 100}, &clicks);
  // The cover is 300 units square over a button of 100, so it hides the button completely. It has
  // no click handler, yet it blocks until raycastTarget is turned off.
  Image& cover = ui.AddRect(canvas, "Cover", {0.5f, 0.5f}, {0, 0}, {300, 300}).AddComponent<Image>();

  EXPECT_FALSE(UIRaycaster::ClickAt(ui.world, kCentre));
  cover.raycastTarget = false;
  EXPECT_TRUE(UIRaycaster::ClickAt(ui.world, kCentre));
  EXPECT_EQ(clicks, 1);
}

TEST(Click, AButtonsLabelPassesTheClickToTheButton) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int clicks = 0;
  Button& button = ui.AddButton(canvas, "Play", {0, 0}, {200, 100}, &clicks);
  // The label is a child drawn over its button, so a hit on the text has to be handed up to the
  // parent that handles clicks.
  GameObject& label = ui.AddPanel(button.gameObject(), "Text");
  label.AddComponent<Text>().text = "开始";

  EXPECT_TRUE(UIRaycaster::ClickAt(ui.world, kCentre));
  EXPECT_EQ(clicks, 1);
}

TEST(ClickPath, PressesTheButtonAtThePath) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& levels = ui.AddPanel(canvas, "LevelsPanel");
  int clicks = 0;
  ui.AddButton(levels, "3", {0, 0}, {10, 10}, &clicks);

  EXPECT_TRUE(UIRaycaster::ClickPath(ui.world, "Canvas/LevelsPanel/3"));
  EXPECT_EQ(clicks, 1);
}

// Menus keep hidden copies of panels; the copy that shows is the one pressed.
TEST(ClickPath, PrefersTheActiveObjectWhenAHiddenOneHasTheSamePath) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int hiddenClicks = 0, shownClicks = 0;
  ui.AddPanel(canvas, "LevelsPanel").SetActive(false);
  // Looked up before the second panel is added, while this path still means one object. The search
  // has to include inactive objects because the panel is already hidden.
  GameObject& hidden = *ui.world.FindIncludingInactive("Canvas/LevelsPanel");
  ui.AddButton(hidden, "3", {0, 0}, {10, 10}, &hiddenClicks);
  GameObject& shown = ui.AddPanel(canvas, "LevelsPanel");
  ui.AddButton(shown, "3", {0, 0}, {10, 10}, &shownClicks);

  EXPECT_TRUE(UIRaycaster::ClickPath(ui.world, "Canvas/LevelsPanel/3"));
  EXPECT_EQ(shownClicks, 1);
  EXPECT_EQ(hiddenClicks, 0);
}

TEST(ClickPath, RefusesWithAWarningWhenTheButtonCannotBePressed) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  int clicks = 0;
  // The locked and hidden buttons share one counter, so the single check at the end covers both.
  ui.AddButton(canvas, "Locked", {0, 0}, {10, 10}, &clicks).interactable = false;
  ui.AddButton(canvas, "Hidden", {0, 0}, {10, 10}, &clicks).gameObject().SetActive(false);
  ui.AddRect(canvas, "Label", {0.5f, 0.5f}, {0, 0}, {10, 10});

  struct Case {
    const char* path;
    const char* warning;
  };
  const Case cases[] = {
      {"Canvas/Missing", "there is no object \"Canvas/Missing\""},
      {"Canvas/Locked", "\"Canvas/Locked\" is not interactable"},
      {"Canvas/Hidden", "\"Canvas/Hidden\" is not active"},
      {"Canvas/Label", "\"Canvas/Label\" is not a button"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the warnings of earlier cases out of the count.
    LogCapture log;
    EXPECT_FALSE(UIRaycaster::ClickPath(ui.world, c.path)) << c.path;
    EXPECT_EQ(log.count(LogLevel::Warning, c.warning), 1) << c.path;
  }
  EXPECT_EQ(clicks, 0);
}

TEST(ClickPath, ASceneBoundListenerMayDestroyItsOwnButton) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  Button& button = ui.AddButton(canvas, "Close", {0, 0}, {10, 10}, nullptr);
  int after = 0;
  // This listener destroys the button whose event is being raised. The other listener must still
  // be called, so the event has to survive the Destroy call until its listeners have run.
  button.onClick.AddPersistentListener([&] { ui.world.Destroy(button.gameObject()); });
  button.onClick.AddListener([&] { ++after; });

  EXPECT_TRUE(UIRaycaster::ClickPath(ui.world, "Canvas/Close"));
  // The lookup below comes after a full step, which gives the world a frame to finish removing the
  // object.
  ui.world.Step(1.0 / 60);

  EXPECT_EQ(after, 1);
  EXPECT_EQ(ui.world.FindIncludingInactive("Canvas/Close"), nullptr);
}

}  // namespace
}  // namespace eng
