// The painter's top-down layout agrees with the UI model's, and world-space canvases land where
// the camera sees them.

#include "engine/desktop/UiLayout.h"

#include <gtest/gtest.h>

#include <functional>

#include "FixtureHud.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng::desktop {
namespace {

// Compares two ways of laying out one tree: `frame` was handed down from the parent, while FrameOf
// works from the object itself. The recursion passes `frame`, not `model`, to FrameIn, so an error
// in the top-down path carries on into the descendants instead of being corrected at each level.
void ExpectFramesAgree(const GameObject& object, const ScreenFrame& frame) {
  const ScreenFrame model = RectTransform::FrameOf(object);
  EXPECT_NEAR(frame.rect.x, model.rect.x, 1e-3f) << object.name;
  EXPECT_NEAR(frame.rect.y, model.rect.y, 1e-3f) << object.name;
  EXPECT_NEAR(frame.rect.width, model.rect.width, 1e-3f) << object.name;
  EXPECT_NEAR(frame.rect.height, model.rect.height, 1e-3f) << object.name;
  // The scale must match exactly; the rectangles above get a small allowance for rounding.
  EXPECT_EQ(frame.pixelsPerUnit, model.pixelsPerUnit) << object.name;
  for (const Transform* child : object.transform().children()) {
    ExpectFramesAgree(child->gameObject(), RectTransform::FrameIn(frame, child->gameObject()));
  }
}

TEST(UiLayoutTest, TopDownFramesMatchTheModelsLayoutOnAnyScreen) {
  for (const Vec2 screen : {Vec2(1280, 720), Vec2(333, 777)}) {
    World world;
    world.app().screenWidth = static_cast<int>(screen.x);
    world.app().screenHeight = static_cast<int>(screen.y);
    const testing_desktop::FixtureHud hud = testing_desktop::BuildFixtureHud(world);
    hud.fireButton->transform().SetLocalScale(Vec3(1.5f, 0.5f, 1));  // scaled, with children
    // An object without a RectTransform sits between ones that have it, so both layouts must agree
    // on the frame its children get.
    GameObject& plain = world.CreateObject("Plain", &hud.panel->transform());  // no RectTransform
    world.CreateObject("Inside", &plain.transform()).AddComponent<RectTransform>().sizeDelta = Vec2(10, 30);
    world.CreateObject("Mirrored", &plain.transform()).AddComponent<RectTransform>().transform().SetLocalScale(Vec3(-1, 2, 1));
    // The root starts from the model's own frame, so a difference can first show among its
    // children.
    ExpectFramesAgree(*hud.canvas, RectTransform::FrameOf(*hud.canvas));
  }
}

TEST(UiLayoutTest, WorldCanvasesSitWhereTheCameraSeesThemAndShrinkWithDistance) {
  World world;
  world.app().screenWidth = 800;
  world.app().screenHeight = 600;
  GameObject& eye = world.CreateObject("Camera");
  Camera& camera = eye.AddComponent<Camera>();  // at the origin looking down +z, 60 degrees high
  GameObject& bar = world.CreateObject("Bar");
  bar.AddComponent<RectTransform>().sizeDelta = Vec2(200, 20);
  Canvas& canvas = bar.AddComponent<Canvas>();
  canvas.renderMode = Canvas::RenderMode::WorldSpace;
  bar.transform().SetLocalScale(Vec3(0.01f));  // 2 m by 0.2 m

  bar.transform().SetPosition(Vec3(0, 0, 10));
  std::optional<ScreenFrame> near = WorldCanvasFrame(canvas, camera);
  ASSERT_TRUE(near);
  // 2 x tan 30 degrees x 10 is about 11.55 m over 600 pixels, so the 2 m bar comes out near 104
  // pixels wide.
  const float metresHigh = 2 * std::tan(math::kPi / 6) * 10;  // the view is this high at 10 m
  EXPECT_NEAR(near->rect.center().x, 400, 0.01f);
  EXPECT_NEAR(near->rect.center().y, 300, 0.01f);
  EXPECT_NEAR(near->rect.width, 2 / metresHigh * 600, 0.01f);

  bar.transform().SetPosition(Vec3(0, 0, 20));
  // Width goes with 1 / distance: at 20 m the 104 pixels become 52.
  EXPECT_NEAR(WorldCanvasFrame(canvas, camera)->rect.width, near->rect.width / 2, 0.01f);
  bar.transform().SetPosition(Vec3(0, 0, -5));
  // Behind the camera there is no place on the screen, so no frame comes back.
  EXPECT_FALSE(WorldCanvasFrame(canvas, camera));
}

}  // namespace
}  // namespace eng::desktop
