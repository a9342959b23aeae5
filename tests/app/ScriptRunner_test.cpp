// When script actions happen: at the start of the first frame whose real time has reached `t`.

#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/core/World.h"
#include "CaseName.h"

namespace app {
namespace {

// Writes down each action with the number of the frame it arrived in (0 = the first frame).
class RecordingTarget : public AutomationTarget {
 public:
  explicit RecordingTarget(eng::World& world) : world_(world) {}
  std::optional<std::string> Check(const ScriptAction&) const override { return std::nullopt; }
  void Click(std::string_view path) override { Note("click " + std::string(path)); }
  void SetKey(std::string_view key, bool down) override { Note("key " + std::string(key) + (down ? " down" : " up")); }
  void SetAxis(std::string_view axis, float value) override { Note("axis " + std::string(axis)); }
  void SetButton(std::string_view button, bool) override { Note("button " + std::string(button)); }
  void SetMouseButton(int button, bool) override { Note("mouse " + std::to_string(button)); }
  void SetPointer(float, float) override { Note("pointer"); }
  void Send(std::string_view object, std::string_view message, const std::string& arg) override {
    Note("send " + std::string(object) + " " + std::string(message) + " " + arg);
  }
  void Quit() override { Note("quit"); }

  std::vector<std::string> seen;
  std::vector<int> frames;

 private:
  void Note(std::string what) {
    seen.push_back(std::move(what));
    frames.push_back(world_.time().frameCount);
  }
  eng::World& world_;
};

ScriptAction At(double t, ScriptActionKind kind, std::string name = "") {
  ScriptAction a;
  a.t = t;
  a.kind = kind;
  a.name = std::move(name);
  return a;
}

struct Timing {
  double t;
  int frame;  // the frame (0-based) in which an action at `t` arrives, with 1/60 s frames
};

class ScriptTiming : public testing::TestWithParam<Timing> {};

TEST_P(ScriptTiming, ActionArrivesInTheFrameThatReachesItsTime) {
  eng::World world;
  RecordingTarget target(world);
  world.system<ScriptRunner>().Play({At(GetParam().t, ScriptActionKind::Quit)}, target);
  for (int i = 0; i < 90; ++i) world.Step(1.0 / 60.0);

  ASSERT_EQ(target.frames.size(), 1u);
  EXPECT_EQ(target.frames[0], GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Times, ScriptTiming,
                         testing::Values(Timing{0.0, 0},      // before anything: the first frame
                                         Timing{1.0 / 60, 0}, // the first frame ends at 1/60 s
                                         Timing{0.02, 1},     // just after: the second frame
                                         Timing{1.0, 59},     // 60 frames of 1/60 s reach 1 s exactly
                                         Timing{1.001, 60}),
                         test_names::NamedBy([](const Timing& c) {
                           std::ostringstream name;
                           name << "at_" << c.t;
                           return name.str();
                         }));

TEST(ScriptRunner, PausedGameTimeDoesNotHoldTheScriptBack) {
  eng::World world;
  world.time().timeScale = 0;
  RecordingTarget target(world);
  world.system<ScriptRunner>().Play({At(0.5, ScriptActionKind::Click, "Canvas/Pause/Resume")}, target);
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);

  EXPECT_EQ(target.seen, std::vector<std::string>{"click Canvas/Pause/Resume"});
}

TEST(ScriptRunner, ActionsDueTogetherArriveInFileOrderInOneFrame) {
  eng::World world;
  RecordingTarget target(world);
  ScriptAction send = At(0.1, ScriptActionKind::Send, "ClientIdeMessage");
  send.message = "callMsg";
  send.argument = "ok";
  ScriptAction press = At(0.1, ScriptActionKind::Key, "E");
  press.down = true;
  // A slow frame (0.25 s) passes all three times at once.
  world.system<ScriptRunner>().Play({At(0.05, ScriptActionKind::Button, "Fire1"), send, press}, target);
  world.Step(0.25);

  EXPECT_EQ(target.seen,
            (std::vector<std::string>{"button Fire1", "send ClientIdeMessage callMsg ok", "key E down"}));
  EXPECT_EQ(target.frames, (std::vector<int>{0, 0, 0}));
}

TEST(ScriptRunner, ActionsAfterTheLastFrameNeverArrive) {
  eng::World world;
  RecordingTarget target(world);
  ScriptRunner& runner = world.system<ScriptRunner>();
  runner.Play({At(0.5, ScriptActionKind::Quit), At(2.0, ScriptActionKind::Quit)}, target);
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);

  EXPECT_EQ(target.seen.size(), 1u);
  EXPECT_FALSE(runner.finished());
}

}  // namespace
}  // namespace app
