/*
 * Checks how one call to World::Step turns frame time into physics steps, clock readings and
 * system hooks. Components count their callbacks while the tests vary frame length and time scale,
 * then compare the totals with exact step counts. The last test covers systems that come into
 * being in the middle of a frame.
 */
#include <gtest/gtest.h>

#include "CallbackRecorder.h"

using namespace eng;
using namespace eng::test;

namespace {

struct StepCounter : Component {
  int fixed = 0;
  int frames = 0;
  float lastFixedDelta = 0;
  void FixedUpdate() override {
    ++fixed;
    // Read inside the physics step, because deltaTime holds the frame's own value again once Step
    // returns.
    lastFixedDelta = time().deltaTime;
  }
  void Update() override { ++frames; }
};

TEST(Frame, PhysicsStepsFollowScaledTime) {
  struct Case {
    double frameTime;
    int frames;
    float timeScale;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0 / 60.0, 60, 1.0f, 50},  // one second at 60 fps: 50 steps of 0.02 s
      {0.02, 10, 1.0f, 10},
      {1.0 / 60.0, 60, 0.0f, 0},   // frozen: no steps at all
      {1.0 / 60.0, 60, 0.5f, 25},
      {5.0, 1, 1.0f, 16},          // one 5-second hitch counts as a third of a second
  };
  // Expected steps are the scaled time divided by 0.02 s, rounded down: the long hitch gives 0.333
  // / 0.02 = 16.67, so 16.
  for (const Case& c : cases) {
    World world;
    world.time().timeScale = c.timeScale;
    auto& counter = world.CreateObject("c").AddComponent<StepCounter>();
    StepFrames(world, c.frames, c.frameTime);
    EXPECT_EQ(counter.fixed, c.expectedSteps) << "frame " << c.frameTime << " scale " << c.timeScale;
    // Update runs once per frame whatever the scale, even with the game frozen.
    EXPECT_EQ(counter.frames, c.frames);
  }
}

TEST(Frame, DeltaTimeIsTheFixedStepInsidePhysicsSteps) {
  World world;
  auto& counter = world.CreateObject("c").AddComponent<StepCounter>();
  // Three frames make 0.05 s, enough for two physics steps; a single frame of 0.0167 s is shorter
  // than one step.
  StepFrames(world, 3);
  EXPECT_FLOAT_EQ(counter.lastFixedDelta, 0.02f);
  EXPECT_FLOAT_EQ(world.time().deltaTime, 1.0f / 60.0f);
}

TEST(Frame, ClocksAdvanceScaledAndUnscaled) {
  World world;
  world.time().timeScale = 0.5f;
  StepFrames(world, 60);
  // 60 frames of 1/60 s at half scale give 0.5 s of game time against 1 s unscaled; the tolerance
  // absorbs rounding in the sums.
  EXPECT_NEAR(world.time().time, 0.5f, 1e-4);
  EXPECT_NEAR(world.time().unscaledTime, 1.0f, 1e-4);
  EXPECT_EQ(world.time().frameCount, 60);
}

}  // namespace

namespace {

// A system that, on its first BeginFrame, brings another system into being.
struct Late : WorldSystem {
  explicit Late(World&) {}
  int begins = 0;
  int afterUpdates = 0;
  void BeginFrame(World&) override { ++begins; }
  void AfterUpdate(World&) override { ++afterUpdates; }
};
struct Spawning : WorldSystem {
  explicit Spawning(World&) {}
  int order() const override { return 10; }
  // Runs every frame, but only the first call creates the system; later calls find it already
  // there.
  void BeginFrame(World& world) override { world.system<Late>(); }
};

TEST(Frame, SystemsCreatedDuringAHookJoinFromTheNextHook) {
  World world;
  world.system<Spawning>();
  world.Step(1.0 / 60.0);
  // Looked up with findSystem, since system<Late>() would create a missing system and hide the
  // failure.
  Late* late = world.findSystem<Late>();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->begins, 0) << "it did not exist when this frame's BeginFrame started";
  EXPECT_EQ(late->afterUpdates, 1);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(late->begins, 1);
}

}  // namespace
