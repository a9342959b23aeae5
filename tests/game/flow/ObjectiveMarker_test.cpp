// The way to the current objective on the screen: a ring on its finish point while in view, a
// mark at the screen's edge on its side while not, and nothing once the level is over.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/flow/LevelFixture.h"
#include "game/flow/ObjectiveMarker.h"

namespace game::test {
namespace {

class ObjectiveMarkerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    BuildLevels({Untimed(2)}, [](Nimbo_GameController& c) {
      eng::GameObject& camera = c.gameObject().scene().CreateObject("Main Camera");
      camera.tag = "MainCamera";
      camera.AddComponent<eng::Camera>();  // at the origin, looking along +z
      c.Levels[0].Objectives[0].FinishPoint->transform().SetPosition({0, -4, 30});
      c.Levels[0].Objectives[1].FinishPoint->transform().SetPosition({-200, -4, 10});
      c.gameObject().AddComponent<ObjectiveMarker>();
    });
    Play(1);
    marker_ = world_.FindObjectOfType<ObjectiveMarker>();
    ASSERT_NE(marker_, nullptr);
  }
  void Frame() { world_.Step(1.0 / 60.0); }
  ObjectiveMarker* marker_ = nullptr;
};

TEST_F(ObjectiveMarkerTest, ARingOnTheFinishPointInViewAndAnEdgeMarkOnItsSideOtherwise) {
  Frame();
  ASSERT_TRUE(marker_->onScreen());
  EXPECT_NEAR(marker_->distance(), 30, 0.01f) << "the ring sits above the finish point, level with the camera";
  EXPECT_NEAR(marker_->screenPoint().x, 640, 1) << "straight ahead: the screen's middle";

  session().TaskComplete();  // on to the second objective, far to the left
  Frame();
  EXPECT_FALSE(marker_->onScreen());
  EXPECT_NEAR(marker_->screenPoint().x, marker_->EdgeMargin, 1) << "at the left edge";
  EXPECT_NEAR(marker_->distance(), std::sqrt(200.0f * 200.0f + 100.0f), 0.01f);

  session().TaskComplete();  // the level is won: no more way to show
  Frame();
  EXPECT_LT(marker_->distance(), 0);
}

}  // namespace
}  // namespace game::test
