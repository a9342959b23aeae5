/*
 * Steps a panel's show and hide transitions frame by frame and compares scale, opacity, position
 * and visibility with the values due at those times. Init hands the panel its body and an optional
 * backdrop; Show and Hide then set the starting state at once, and world steps carry the animation
 * on. Body and backdrop have separate timelines, so one may end before the other.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/signin/UIManagerPello.h"

namespace game {
namespace {

// The durations checked here are multiples of this step, so key moments fall on a frame: 0.15 s is
// three frames, 0.35 s seven.
constexpr double kFrame = 0.05;

// A canvas with a backdrop and a panel body (canvas group + rect transform), both hidden.
class PanelTransitions : public ::testing::Test {
 protected:
  // Both objects start inactive, so a test that finds them active knows Show did it.
  PanelTransitions() {
    eng::GameObject& canvas = world_.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    eng::GameObject& mask = world_.CreateObject("Mask", &canvas.transform());
    mask_ = &mask.AddComponent<eng::Image>();
    mask.SetActive(false);
    eng::GameObject& body = world_.CreateObject("Body", &canvas.transform());
    group_ = &body.AddComponent<eng::CanvasGroup>();
    rect_ = &body.AddComponent<eng::RectTransform>();
    body.SetActive(false);
    panel_ = &canvas.AddComponent<UIManagerPello>();
    panel_->Init(body, mask_);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  float Scale() const { return group_->transform().localScale().x; }
  bool BodyShown() const { return group_->gameObject().activeSelf(); }

  eng::World world_;
  eng::Image* mask_ = nullptr;
  eng::CanvasGroup* group_ = nullptr;
  eng::RectTransform* rect_ = nullptr;
  UIManagerPello* panel_ = nullptr;
};

// The scale passes three marks: 1.1 at 0.2 s, 0.95 at 0.3 s and 1.0 at 0.35 s. The backdrop is
// done at the first of them.
TEST_F(PanelTransitions, ZoomInGrowsPastFullSizeSettlesAndEndsAtOneWhileTheBackdropDarkensToHalf) {
  panel_->Show(Jtran::Zoom);
  EXPECT_TRUE(BodyShown());
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(mask_->gameObject().activeSelf());
  EXPECT_EQ(mask_->color, eng::Color(0, 0, 0, 0));
  Frames(4);  // 0.2 s
  EXPECT_FLOAT_EQ(Scale(), 1.1f);
  EXPECT_FLOAT_EQ(mask_->color.a, 0.5f);
  Frames(2);  // 0.3 s
  EXPECT_FLOAT_EQ(Scale(), 0.95f);
  Frames(1);  // 0.35 s
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(group_->alpha, 1) << "zooming leaves the opacity alone";
}

TEST_F(PanelTransitions, ZoomOutShrinksToNothingThenHidesTheBodyAtFullScaleAndTheBackdropAfterIt) {
  panel_->Show(Jtran::Zoom);
  Frames(10);
  panel_->Hide(Jtran::Zoom);
  EXPECT_FLOAT_EQ(mask_->color.a, 0.5f);
  Frames(2);  // 0.1 s
  EXPECT_GT(Scale(), 0);
  EXPECT_LT(Scale(), 1);
  Frames(1);  // 0.15 s
  EXPECT_FALSE(BodyShown());
  // Scale returns to 1 once the body is hidden, so a later transition that does not scale it won't
  // show it at size zero.
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(mask_->gameObject().activeSelf());
  Frames(1);  // 0.2 s
  EXPECT_FALSE(mask_->gameObject().activeSelf());
  EXPECT_EQ(mask_->color.a, 0);
}

// Both directions take five frames. Opacity goes back to 1 after hiding for the same reason that
// zooming out restores the scale.
TEST_F(PanelTransitions, FadeRunsFromTransparentToOpaqueAndBackThenRestoresOpacity) {
  panel_->Show(Jtran::Fade);
  EXPECT_EQ(group_->alpha, 0);
  Frames(5);  // 0.25 s
  EXPECT_EQ(group_->alpha, 1);
  panel_->Hide(Jtran::Fade);
  Frames(2);
  EXPECT_GT(group_->alpha, 0);
  EXPECT_LT(group_->alpha, 1);
  Frames(3);
  EXPECT_FALSE(BodyShown());
  EXPECT_EQ(group_->alpha, 1);
}

TEST_F(PanelTransitions, ASlideStartsAThousandUnitsBelowWhateverTheLastSlideLeft) {
  panel_->Show(Jtran::Move);
  EXPECT_EQ(rect_->anchoredPosition, eng::Vec2(0, -1000));
  Frames(16);  // 0.8 s, elastic
  EXPECT_EQ(rect_->anchoredPosition, eng::Vec2(0, 0));
  EXPECT_EQ(group_->alpha, 1);
  panel_->Hide(Jtran::Move);
  Frames(6);  // 0.3 s
  EXPECT_EQ(rect_->anchoredPosition, eng::Vec2(0, -1000));
  EXPECT_FALSE(BodyShown());
  EXPECT_EQ(group_->alpha, 1);
  // Show has to set its own start position; sliding from wherever the body was would begin at
  // (300, 40) here.
  rect_->anchoredPosition = {300, 40};  // something moved it meanwhile
  panel_->Show(Jtran::Move);
  EXPECT_EQ(rect_->anchoredPosition, eng::Vec2(0, -1000));
  EXPECT_EQ(group_->alpha, 0);
}

// One frame before the second Show and two after it add up to the close's 0.15 s. The close keeps
// its own timer, which Show does not cancel.
TEST_F(PanelTransitions, AShowDuringACloseDoesNotStopTheCloseFromHidingTheBody) {
  panel_->Show(Jtran::Zoom);
  Frames(10);
  panel_->Hide(Jtran::Zoom);
  Frames(1);
  panel_->Show(Jtran::Zoom);
  EXPECT_TRUE(BodyShown());
  Frames(2);  // the close's 0.15 s are up
  EXPECT_FALSE(BodyShown());
}

TEST_F(PanelTransitions, WithoutABackdropOnlyTheBodyAnimates) {
  // A second Init replaces the first, and a null backdrop is allowed.
  panel_->Init(group_->gameObject(), nullptr);
  panel_->Show(Jtran::Zoom);
  Frames(7);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(mask_->gameObject().activeSelf());
}

// Init is not called here, so the panel has no body. The frame afterwards would run anything the
// calls had queued.
TEST(PanelTransitionsUnset, WithoutAPanelBodyEveryTransitionDoesNothing) {
  eng::World world;
  UIManagerPello& panel = world.CreateObject("Panel").AddComponent<UIManagerPello>();
  for (Jtran type : {Jtran::Fade, Jtran::Zoom, Jtran::Move}) {
    panel.Show(type);
    panel.Hide(type);
  }
  world.Step(kFrame);
  SUCCEED();
}

}  // namespace
}  // namespace game
