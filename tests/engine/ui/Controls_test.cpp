/*
 * Checks the value rules of sliders, fill images, canvas group alpha and toggles, partly through
 * direct setters and partly through simulated presses. Listeners append to vectors or write to
 * locals, so the tests see which changes are reported as well as the final value. The layout tests
 * use the fixture's 1280x720 canvas, where one unit is one pixel, so pointer positions can be read
 * straight off the rectangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace eng {
namespace {

using test::UIFixture;

TEST(Slider, KeepsItsValueInsideTheRangeAndReportsEachChange) {
  UIFixture ui;
  Slider& slider = ui.world.CreateObject("Health").AddComponent<Slider>();
  std::vector<float> reported;
  slider.onValueChanged.AddListener([&](float v) { reported.push_back(v); });

  // Widening the range leaves the value at 0, so the listener hears nothing here; the expected
  // list holds just the 200 and the 0 that follow.
  slider.SetMaxValue(200);
  slider.SetValue(250);   // clamped to 200
  slider.SetValue(200);   // no change, no report
  slider.SetValue(-5);    // clamped to 0
  slider.SetValue(NAN);   // a bad value reads as the minimum: no change

  EXPECT_EQ(reported, (std::vector<float>{200, 0}));
  EXPECT_FLOAT_EQ(slider.value(), 0);
}

TEST(Slider, ShrinkingTheRangeMovesTheValueWithIt) {
  UIFixture ui;
  Slider& slider = ui.world.CreateObject("Bar").AddComponent<Slider>();
  slider.SetMaxValue(200);
  slider.SetValue(150);
  float reported = -1;
  slider.onValueChanged.AddListener([&](float v) { reported = v; });

  // The value of 150 no longer fits and is pulled down to 100, which counts as a change and is
  // reported. Normalized, it is 100 / 100 = 1.
  slider.SetMaxValue(100);

  EXPECT_FLOAT_EQ(slider.value(), 100);
  EXPECT_FLOAT_EQ(reported, 100);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1);
}

TEST(Slider, WholeNumbersRoundTheValue) {
  UIFixture ui;
  Slider& slider = ui.world.CreateObject("Count").AddComponent<Slider>();
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  slider.SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  // Skipping the notification does not skip the rounding: 2.2 becomes 2, as 3.6 became 4.
  slider.SetValueWithoutNotify(2.2f);
  EXPECT_FLOAT_EQ(slider.value(), 2);
}

TEST(Slider, TheFillStretchesToTheValue) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& object = ui.AddRect(canvas, "Loading", {.5f, .5f}, {0, 0}, {400, 20});
  Slider& slider = object.AddComponent<Slider>();
  GameObject& area = ui.AddPanel(object, "Fill Area");
  slider.fillRect = ui.AddPanel(area, "Fill").GetComponent<RectTransform>();

  // The fill is sized through its anchor: a quarter of the 400 unit area gives a width of 100.
  slider.SetValue(0.25f);

  EXPECT_EQ(slider.fillRect->anchorMax, Vec2(0.25f, 1));
  EXPECT_NEAR(slider.fillRect->screenRect().width, 100, 1e-3f);
}

TEST(Slider, APressOnTheTrackSetsTheValueThereUnlessItIsNotInteractable) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  // Anchor, position and pivot are all zero, so the track covers screen x 0 to 400 and y 0 to 20.
  // A press at x = 100 therefore means 0.25, and a drag to 300 means 0.75.
  GameObject& object = ui.AddRect(canvas, "Volume", {0, 0}, {0, 0}, {400, 20}, {0, 0});
  object.AddComponent<Image>();
  Slider& slider = object.AddComponent<Slider>();

  EventSystem& events = EventSystem::Of(ui.world);
  events.PointerDown(-1, {100, 10});
  EXPECT_NEAR(slider.value(), 0.25f, 1e-5f);
  events.PointerMove(-1, {300, 50});  // dragging off the track still follows along it
  EXPECT_NEAR(slider.value(), 0.75f, 1e-5f);
  events.PointerUp(-1, {300, 50});

  slider.interactable = false;
  events.PointerDown(-1, {0, 10});
  EXPECT_NEAR(slider.value(), 0.75f, 1e-5f);
}

TEST(Image, FillAmountStaysBetweenZeroAndOne) {
  UIFixture ui;
  Image& bar = ui.world.CreateObject("Bar").AddComponent<Image>();
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
  bar.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
  bar.SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0);
  // Comparisons with NaN are false, so a plain minimum and maximum clamp can let it through; it
  // has to come out as 0.
  bar.SetFillAmount(NAN);  // hp / 0
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0);
}

TEST(Graphic, DrawsWithTheAlphaOfItsCanvasGroups) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& outer = ui.AddPanel(canvas, "Outer");
  outer.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& inner = ui.AddPanel(outer, "Inner");
  auto& innerGroup = inner.AddComponent<CanvasGroup>();
  innerGroup.alpha = 0.5f;
  Image& image = inner.AddComponent<Image>();
  image.color = Color(1, 0, 0, 0.8f);

  // The alphas multiply: 0.8 * 0.5 * 0.5 = 0.2. Ignoring the parent groups drops the outer factor,
  // which leaves 0.4.
  EXPECT_NEAR(image.drawColor().a, 0.2f, 1e-6f);
  innerGroup.ignoreParentGroups = true;
  EXPECT_NEAR(image.drawColor().a, 0.4f, 1e-6f);
  innerGroup.alpha = 0;
  EXPECT_FALSE(image.isVisible());
}

TEST(Toggle, AClickFlipsItAndShowsTheCheckMarkOnlyWhileOn) {
  UIFixture ui;
  GameObject& canvas = ui.AddCanvas();
  GameObject& object = ui.AddRect(canvas, "Sound", {.5f, .5f}, {0, 0}, {50, 50});
  object.AddComponent<Image>();
  Toggle& toggle = object.AddComponent<Toggle>();
  Image& check = ui.AddPanel(object, "Checkmark").AddComponent<Image>();
  // The check mark lies over the toggle, so it must not catch the click meant for the object below
  // it.
  check.raycastTarget = false;
  toggle.graphic = &check;
  std::vector<bool> reported;
  toggle.onValueChanged.AddListener([&](bool on) { reported.push_back(on); });

  // The toggle starts on, so the first click reports false and hides the check mark.
  UIRaycaster::ClickAt(ui.world, {640, 360});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  UIRaycaster::ClickPath(ui.world, "Canvas/Sound");
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.enabled());
  EXPECT_EQ(reported, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace eng
