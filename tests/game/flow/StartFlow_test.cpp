// From the start-up scene to the main menu: the loader, the splash screen's wait.

#include <gtest/gtest.h>

#include "game/flow/MenuFixture.h"

using namespace game;

namespace {

class StartFlow : public test::MenuFixture {};

TEST_F(StartFlow, TheStartUpSceneOpensBuildIndexOneAndAsksForTheStartUpAd) {
  ASSERT_TRUE(world_.LoadSceneImmediately(0));
  world_.Step(kFrame);

  EXPECT_EQ(world_.activeScene().buildIndex(), 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"onReady ", "ADShowNative 102"}));
  EXPECT_NE(ClientIdeMessage::Instance(), nullptr) << "the receiver survives the hand-over";
}

TEST_F(StartFlow, TheSplashScreenLoadsProgressThenOpensTheMenuAfterItsWait) {
  splashSeconds = 1.5f;
  world_.time().timeScale = 0;  // left frozen by a level: the splash screen runs the clock again
  Open("SplashScreen");
  EXPECT_TRUE(GameManager::Instance().Initialized);
  EXPECT_FALSE(SaveText().empty()) << "a fresh install gets its progress file at once";
  EXPECT_EQ(world_.time().timeScale, 1.0f);

  Frames(80);  // 1.35 s after the screen started
  EXPECT_EQ(Active(), "SplashScreen");
  Frames(10);
  EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
