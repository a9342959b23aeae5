/*
 * Walks a tutorial of two messages from start to end. SetUp builds it inside a level of one
 * objective and steps once so that the first message comes up; the test then closes the messages
 * through ShowInstruction and steps past the waits between them. Closing the last one must
 * complete the level's objective, and so win the level, a single time.
 */
#include <gtest/gtest.h>

#include "game/flow/GameTutorial.h"
#include "game/flow/LevelFixture.h"

using namespace game;

namespace {

class Tutorial : public test::LevelFixture {
 protected:
  void SetUp() override {
    BuildLevels({test::Untimed(1), test::Untimed(1)}, [](Nimbo_GameController& c) {
      eng::Scene& scene = c.gameObject().scene();
      eng::GameObject& panel = scene.CreateObject("MsgPanel");
      panel.SetActive(false);
      auto& tutorial = panel.scene().CreateObject("Tutorial").AddComponent<GameTutorial>();
      tutorial.MsgPanel = panel;
      for (const char* name : {"Msg1", "Msg2"}) {
        eng::GameObject& message = scene.CreateObject(name, &panel.transform());
        message.SetActive(false);
        tutorial.Instruction.emplace_back(message);
      }
    });
    Play(1);
    // The tutorial begins with this step; without it the first message would not be on show yet.
    world_.Step(1.0 / 60.0);
    tutorial_ = world_.FindObjectOfType<GameTutorial>();
  }
  GameTutorial* tutorial_ = nullptr;
};

TEST_F(Tutorial, ShowsOneMessageAtATimeAndCompletesTheObjectiveAfterTheLast) {
  ASSERT_NE(tutorial_, nullptr);
  EXPECT_TRUE(Shown("MsgPanel/Msg1"));
  EXPECT_EQ(tutorial_->x, 1);
  tutorial_->ShowInstruction(2);  // not the one on show: ignored
  EXPECT_TRUE(Shown("MsgPanel/Msg1"));
  // Time is stopped to prove that closing a message starts it again; otherwise the wait that
  // follows could not run out.
  world_.time().timeScale = 0;
  tutorial_->ShowInstruction(1);
  EXPECT_EQ(world_.time().timeScale, 1);
  EXPECT_FALSE(Shown("MsgPanel"));
  EXPECT_FALSE(tutorial_->nextMsg);
  // 2.9 s and then 0.2 s bracket a wait of three seconds: nothing at 2.9 s, the second message by
  // 3.1 s.
  test::StepSeconds(world_, 2.9);
  EXPECT_FALSE(Shown("MsgPanel/Msg2"));
  test::StepSeconds(world_, 0.2);
  EXPECT_TRUE(Shown("MsgPanel/Msg2"));
  EXPECT_FALSE(Shown("MsgPanel/Msg1"));
  tutorial_->gameObject().SendMessage("ShowInstruction", 2);
  EXPECT_EQ(session().Objectives, 1);
  test::StepSeconds(world_, 3.1);
  EXPECT_EQ(session().Objectives, 0) << "the last message completes the tutorial's objective";
  // Closing the last message again, or one past the end, must not complete a second objective.
  tutorial_->ShowInstruction(2);
  tutorial_->ShowInstruction(3);
  test::StepSeconds(world_, 3.1);
  EXPECT_EQ(log_.count("关卡胜利"), 1) << "one completion, one win";
}

}  // namespace
