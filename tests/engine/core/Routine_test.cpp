#include <gtest/gtest.h>

#include "CallbackRecorder.h"
#include "engine/physics/AllocationCounter.h"  // tests/engine/physics

using namespace eng;
using namespace eng::test;

namespace {

struct Sequencer : Component {
  std::vector<std::string> log;
  int ticks = 0;

  Routine WaitThenMark(float seconds) {
    log.push_back("begin");
    co_await WaitForSeconds(seconds);
    log.push_back("after " + std::to_string(seconds));
  }
  Routine Ticker() {
    while (true) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  Routine RealTime() {
    co_await WaitForSecondsRealtime(1.0f);
    log.push_back("real");
  }
  Routine Nested() {
    log.push_back("outer");
    co_await WaitThenMark(0.5f);
    log.push_back("outer done");
  }
  bool flag = false;
  Routine Until() {
    auto raised = [this] { return flag; };
    co_await WaitUntil(raised);
    log.push_back("flag");
  }
  // A condition that owns what it watches must release it exactly once.
  std::shared_ptr<int> watched = std::make_shared<int>(0);
  Routine UntilOwned() {
    const std::shared_ptr<int> held = watched;
    auto reached = [held] { return *held == 1; };
    co_await WaitUntil(reached);
    log.push_back("owned");
  }
  // A short watch like a pooled effect's: one frame, then done.
  Routine Blink() {
    ++ticks;
    co_await NextFrame{};
  }
  Routine Fixed() {
    co_await WaitForFixedUpdate{};
    log.push_back("fixed " + std::to_string(time().fixedStepCount));
  }
};

Sequencer& MakeSequencer(World& world) { return world.CreateObject("seq").AddComponent<Sequencer>(); }

TEST(Routines, RunAtOnceToTheFirstWaitAndResumeAfterScaledSeconds) {
  World world;
  Sequencer& s = MakeSequencer(world);
  s.StartCoroutine(s.WaitThenMark(1.0f));
  EXPECT_EQ(s.log, (std::vector<std::string>{"begin"}));
  // 59 frames are 59/60 s, short of the wait; two more make 61/60 s.
  StepFrames(world, 59);
  EXPECT_EQ(s.log.size(), 1u);
  StepFrames(world, 2);
  EXPECT_EQ(s.log.back(), "after 1.000000");
}

TEST(Routines, ScaledWaitsStandStillAtTimeScaleZeroButRealOnesDoNot) {
  World world;
  Sequencer& s = MakeSequencer(world);
  world.time().timeScale = 0;
  s.StartCoroutine(s.WaitThenMark(0.5f));
  s.StartCoroutine(s.RealTime());
  // 120 frames are 2 s of real time: enough for the 1 s real wait and, but for the zero scale, for
  // the 0.5 s one too.
  StepFrames(world, 120);
  EXPECT_EQ(s.log, (std::vector<std::string>{"begin", "real"}));
}

TEST(Routines, StopWithTheirObjectButNotWithTheComponent) {
  World world;
  Sequencer& s = MakeSequencer(world);
  s.StartCoroutine(s.Ticker());
  StepFrames(world, 3);
  // The start itself already ticked once, so the later checks compare with this reading.
  const int before = s.ticks;
  s.SetEnabled(false);
  StepFrames(world, 3);
  EXPECT_EQ(s.ticks, before + 3) << "a disabled component keeps its sequences";
  s.gameObject().SetActive(false);
  StepFrames(world, 3);
  EXPECT_EQ(s.ticks, before + 3) << "deactivation stops them";
  s.gameObject().SetActive(true);
  StepFrames(world, 3);
  EXPECT_EQ(s.ticks, before + 3) << "and they do not come back";
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST(Routines, StopWhenTheirComponentIsDestroyed) {
  World world;
  Sequencer& s = MakeSequencer(world);
  s.StartCoroutine(s.Ticker());
  world.Destroy(s.gameObject());
  StepFrames(world, 3);
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST(Routines, StopByHandleAndNestedSequences) {
  World world;
  Sequencer& s = MakeSequencer(world);
  const RoutineId ticker = s.StartCoroutine(s.Ticker());
  s.StartCoroutine(s.Nested());
  EXPECT_EQ(s.log, (std::vector<std::string>{"outer", "begin"}));
  s.StopCoroutine(ticker);
  const int ticks = s.ticks;
  // 40 frames are about 0.67 s, past the nested 0.5 s wait, after which the outer sequence goes
  // on.
  StepFrames(world, 40);
  EXPECT_EQ(s.ticks, ticks);
  EXPECT_EQ(s.log, (std::vector<std::string>{"outer", "begin", "after 0.500000", "outer done"}));
}

TEST(Routines, ConditionsAndPhysicsSteps) {
  World world;
  Sequencer& s = MakeSequencer(world);
  s.StartCoroutine(s.Until());
  s.StartCoroutine(s.Fixed());
  StepFrames(world, 2);  // 1/30 s: one physics step
  // The step count still reads 0 when the first physics step resumes Fixed.
  EXPECT_EQ(s.log, (std::vector<std::string>{"fixed 0"}));
  s.flag = true;
  StepFrames(world, 1);
  EXPECT_EQ(s.log.back(), "flag");
}

TEST(Routines, ConditionsReleaseWhatTheyCaptureOnce) {
  World world;
  Sequencer& s = MakeSequencer(world);
  s.StartCoroutine(s.UntilOwned());
  StepFrames(world, 2);
  EXPECT_EQ(s.watched.use_count(), 4) << "the field, the sequence's copy, its named condition and the wait's";
  *s.watched = 1;
  StepFrames(world, 1);
  EXPECT_EQ(s.log.back(), "owned");
  // The finished sequence took its three copies with it, leaving the field's.
  EXPECT_EQ(s.watched.use_count(), 1);
}

// A condition is game code: it may start or stop sequences, even its own, while the scheduler is
// looking through its list.
struct ConditionSideEffects : Component {
  enum class Effect { StopsItself, StopsAnEarlierOne, StartsAnother, StopsAll };
  Effect effect = Effect::StopsItself;
  // Set by the test after StartCoroutine returns, so the condition must first be asked in a later
  // frame, or it would stop id 0.
  RoutineId self = 0, earlier = 0;
  std::vector<std::string> log;

  Routine Idle() {
    while (true) co_await NextFrame{};
  }
  // Taken by value because it is read after the wait, when a temporary made from the caller's
  // literal is long gone.
  Routine Mark(std::string what) {
    co_await NextFrame{};
    log.push_back(what);
  }
  Routine Watch() {
    auto acts = [this] {
      switch (effect) {
        case Effect::StopsItself: StopCoroutine(self); break;
        case Effect::StopsAnEarlierOne: StopCoroutine(earlier); break;
        case Effect::StartsAnother: StartCoroutine(Mark("started")); break;
        case Effect::StopsAll: StopAllCoroutines(); break;
      }
      // The condition is met whatever it did, so a missing "watch resumed" means the stop won over
      // the resume.
      return true;
    };
    co_await WaitUntil(acts);
    log.push_back("watch resumed");
  }
};

TEST(Routines, ConditionsMayStartAndStopSequences) {
  using Effect = ConditionSideEffects::Effect;
  // Idle, Watch and Mark("later") start in that order. Stopping Idle removes an entry before
  // Watch, yet "later" must not be skipped. A sequence started by the condition waits a frame of
  // its own, so "started" comes last. StopsAll also ends the "later" sequence, hence the empty
  // log.
  const struct {
    Effect effect;
    std::vector<std::string> log;
  } cases[] = {
      {Effect::StopsItself, {"later"}},
      {Effect::StopsAnEarlierOne, {"watch resumed", "later"}},
      {Effect::StartsAnother, {"watch resumed", "later", "started"}},
      {Effect::StopsAll, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.effect));
    World world;
    auto& s = world.CreateObject("s").AddComponent<ConditionSideEffects>();
    s.effect = c.effect;
    s.earlier = s.StartCoroutine(s.Idle());
    s.self = s.StartCoroutine(s.Watch());
    s.StartCoroutine(s.Mark("later"));
    StepFrames(world, 3);
    EXPECT_EQ(s.log, c.log);
  }
}

// A sequence that stops itself and then waits for a nested one never runs that nested one, and
// frees it rather than leaking it.
struct StopsThenNests : Component {
  struct Tracked {
    int* destroyed;
    explicit Tracked(int* d) : destroyed(d) {}
    // Empties the source, so moving the argument into the coroutine's frame adds no count and only
    // the last holder's end is counted.
    Tracked(Tracked&& o) noexcept : destroyed(std::exchange(o.destroyed, nullptr)) {}
    ~Tracked() {
      if (destroyed) ++*destroyed;
    }
  };
  RoutineId self = 0;
  int destroyed = 0;
  bool nestedRan = false;
  Routine Nested(Tracked) {
    nestedRan = true;
    co_await NextFrame{};
  }
  Routine Run() {
    // Without this wait Run would reach the stop inside StartCoroutine, before the test has stored
    // self.
    co_await NextFrame{};
    StopCoroutine(self);
    // Run is still executing after its stop, so Nested's frame is created here with the Tracked in
    // it, but its body must not begin.
    co_await Nested(Tracked(&destroyed));
  }
};

TEST(Routines, ANestedSequenceAwaitedAfterStoppingItselfIsFreed) {
  World world;
  auto& s = world.CreateObject("s").AddComponent<StopsThenNests>();
  s.self = s.StartCoroutine(s.Run());
  StepFrames(world, 3);
  EXPECT_FALSE(s.nestedRan);
  // 0 would mean a leaked frame, 2 a double release.
  EXPECT_EQ(s.destroyed, 1);
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

// A component with a sequence written as a state machine (as a weapon fired every few seconds
// has), and a coroutine beside it to compare with.
class Stepper : public Component, public SteppedSequence {
 public:
  Journal* journal = nullptr;  // none: nothing is written down (and nothing allocated)
  int stepsLeft = 0;
  bool startInUpdate = false;
  RoutineId id = 0;

  void Update() override {
    Note("Update");
    if (!startInUpdate) return;
    startInUpdate = false;
    id = StartSequence(*this);
    StartCoroutine(TwoFrames());
  }
  void LateUpdate() override { Note("LateUpdate"); }
  bool Step() override {
    Note("step");
    return --stepsLeft > 0;
  }
  Routine TwoFrames() {
    for (int i = 0; i < 2; ++i) {
      co_await NextFrame{};
      Note("coroutine");
    }
  }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(what);
  }
};

TEST(Routines, ASequenceStartedAgainAndAgainAllocatesNothingOnceWarm) {
  World world;
  Sequencer& s = MakeSequencer(world);
  const auto aFewFrames = [&] {
    for (int i = 0; i < 20; ++i) {
      s.StartCoroutine(s.Blink());
      world.Step(0.02);
    }
  };
  aFewFrames();  // the scheduler's lists and the recycled frames grow to their size
  EXPECT_EQ(test::AllocationsDuring(aFewFrames), 0u) << "a finished sequence's frame serves the next one";
  EXPECT_EQ(s.ticks, 40);
}

TEST(SteppedSequences, StepLikeACoroutineWaitingFrameByFrameAfterTheFramesUpdates) {
  World world;
  Journal journal;
  Stepper& s = world.CreateObject("s").AddComponent<Stepper>();
  s.journal = &journal;
  s.stepsLeft = 2;
  s.startInUpdate = true;
  StepFrames(world, 4);
  EXPECT_EQ(journal, (Journal{"Update", "LateUpdate",                        // started here
                              "Update", "coroutine", "step", "LateUpdate",   // the next frame
                              "Update", "coroutine", "step", "LateUpdate",   // its last step
                              "Update", "LateUpdate"}));
  EXPECT_FALSE(world.routines().IsRunning(s.id));
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST(SteppedSequences, StopWithTheirObjectOrByIdButNotWithTheComponent) {
  World world;
  Stepper& s = world.CreateObject("s").AddComponent<Stepper>();
  s.stepsLeft = 1000;
  const RoutineId id = s.StartSequence(s);
  StepFrames(world, 3);
  EXPECT_EQ(s.stepsLeft, 998) << "not in the frame it was started in";
  s.SetEnabled(false);
  StepFrames(world, 3);
  EXPECT_EQ(s.stepsLeft, 995) << "a disabled component keeps its sequences";
  s.gameObject().SetActive(false);
  EXPECT_FALSE(s.IsRunning(id));
  EXPECT_EQ(s.StartSequence(s), 0u) << "an inactive object runs none";
  s.gameObject().SetActive(true);
  StepFrames(world, 3);
  EXPECT_EQ(s.stepsLeft, 995) << "deactivation stopped it for good";
  const RoutineId again = s.StartSequence(s);
  StepFrames(world, 2);
  s.StopCoroutine(again);
  StepFrames(world, 3);
  EXPECT_EQ(s.stepsLeft, 994);
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST(SteppedSequences, StartingAndEndingThemAllocatesNothingOnceWarm) {
  World world;
  std::vector<Stepper*> steppers;
  for (int i = 0; i < 8; ++i) steppers.push_back(&world.CreateObject("s").AddComponent<Stepper>());
  const auto fire = [&](int frame) {
    for (size_t i = 0; i < steppers.size(); ++i) {
      Stepper& s = *steppers[i];
      if (!s.IsRunning(s.id) && (frame + static_cast<int>(i)) % 3 == 0) {
        s.stepsLeft = 2;
        s.id = s.StartSequence(s);
      }
    }
    world.Step(1.0 / 60.0);
  };
  for (int frame = 0; frame < 10; ++frame) fire(frame);
  EXPECT_EQ(AllocationsDuring([&] {
              for (int frame = 0; frame < 300; ++frame) fire(frame);
            }),
            0u);
}

TEST(RepeatingCalls, FireOnScaledTimeAndCancel) {
  World world;
  Sequencer& s = MakeSequencer(world);
  int calls = 0;
  s.InvokeRepeating("tick", [&] { ++calls; }, 1.0f, 1.0f);
  // Calls fall due at 1, 2 and 3 s; 181 frames end just past the third.
  StepFrames(world, 60 * 3 + 1);
  EXPECT_EQ(calls, 3);
  world.time().timeScale = 0;
  StepFrames(world, 120);
  EXPECT_EQ(calls, 3);
  // Time must run again before the cancel, or the standstill alone would keep the count at 3.
  world.time().timeScale = 1;
  EXPECT_TRUE(s.IsInvoking("tick"));
  s.CancelInvoke("tick");
  StepFrames(world, 120);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(s.IsInvoking());
}

TEST(RepeatingCalls, SingleInvokeFiresOnce) {
  World world;
  Sequencer& s = MakeSequencer(world);
  int calls = 0;
  s.Invoke("once", [&] { ++calls; }, 0.5f);
  StepFrames(world, 120);
  EXPECT_EQ(calls, 1);
}

}  // namespace
