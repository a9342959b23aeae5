/*
 * Drives the tween system frame by frame and checks values, callbacks and bookkeeping after a
 * chosen number of frames. Each test builds its own World, takes the Tweener from it, sets up
 * tweens or sequences and then calls Frames, which is what makes time pass. Tweens work on a
 * Transform or through getter and setter lambdas that capture locals by reference, so those locals
 * have to outlive the stepping. End values are compared exactly, since a finished tween is
 * expected to land on its target without rounding error.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

using namespace eng;

namespace {

// Most durations here are multiples of 0.05 s, so tweens end on a frame boundary: 0.2 s is four
// frames and 0.35 s is seven.
constexpr double kFrame = 0.05;

void Frames(World& world, int n, double dt = kFrame) {
  for (int i = 0; i < n; ++i) world.Step(dt);
}

// A stand-in for a UI model: an opacity and a colour on a component.
struct Panel : Component {
  float alpha = 1;
  Color color{0.2f, 0.3f, 0.4f, 1};
};

}  // namespace

TEST(Tweener, ThreeStepSequenceEndsExactlyAtItsLastValueAndCompletesOnce) {
  World world;
  GameObject& body = world.CreateObject("body");
  Transform& t = body.transform();
  t.SetLocalScale(Vec3(0.0f));
  Tweener& tweens = world.system<Tweener>();
  int completions = 0;
  Sequence& zoom = tweens.CreateSequence();
  // Appended steps run back to back, at 0 to 0.2 s, 0.2 to 0.3 s and 0.3 to 0.35 s, which gives
  // the total checked below.
  zoom.Append(tweens.Scale(t, 1.1f, 0.2f)).Append(tweens.Scale(t, 0.95f, 0.1f)).Append(tweens.Scale(t, 1.0f, 0.05f));
  zoom.OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(zoom.duration(), 0.35f);

  Frames(world, 2);  // 0.1 s: growing
  EXPECT_GT(t.localScale().x, 0.0f);
  EXPECT_LT(t.localScale().x, 1.1f);
  Frames(world, 2);  // 0.2 s: the first step is exactly done
  // The float 0.2f is slightly larger than four double steps of 0.05, so hitting 1.1 exactly needs
  // a step boundary that tolerates rounding.
  EXPECT_EQ(t.localScale(), Vec3(1.1f));
  Frames(world, 2);  // 0.3 s: settled back
  EXPECT_EQ(t.localScale(), Vec3(0.95f));
  EXPECT_EQ(completions, 0);
  Frames(world, 1);  // 0.35 s
  EXPECT_EQ(t.localScale(), Vec3(1.0f));
  EXPECT_EQ(completions, 1);
  // Ten more frames show that the completion does not fire again and that the finished sequence
  // has left the active count.
  Frames(world, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST(Tweener, SequenceSumHoldsAtAnAwkwardFrameRate) {
  World world;
  Panel& panel = world.CreateObject("p").AddComponent<Panel>();
  Tweener& tweens = world.system<Tweener>();
  auto get = [&] { return panel.alpha; };
  auto set = [&](float a) { panel.alpha = a; };
  int done = 0;
  Sequence& s = tweens.CreateSequence();
  // OutElastic swings past its target on the way, and the exact comparison with 0.3f below leaves
  // no room for drift at the end of the chain.
  s.Append(tweens.To(get, set, 0.0f, 0.2f).SetEase(Ease::OutElastic))
      .Append(tweens.To(get, set, 0.7f, 0.1f).SetEase(Ease::InOutQuint))
      .Append(tweens.To(get, set, 0.3f, 0.05f));
  s.OnComplete([&] { ++done; });
  // The 0.35 s take 21 frames of 1/60 s. After 20 the last tween, which began at 0.3 s, is about
  // two thirds done, so nothing may have completed yet.
  Frames(world, 20, 1.0 / 60);  // 0.333 s
  EXPECT_EQ(done, 0);
  Frames(world, 1, 1.0 / 60);   // 0.35 s
  EXPECT_EQ(panel.alpha, 0.3f);
  EXPECT_EQ(done, 1);
}

TEST(Tweener, JoinAndInsertPlaceTweensOnTheTimeline) {
  World world;
  Panel& panel = world.CreateObject("p").AddComponent<Panel>();
  Transform& t = panel.transform();
  Tweener& tweens = world.system<Tweener>();
  std::vector<std::string> journal;
  Sequence& s = tweens.CreateSequence();
  // Join starts the fade together with the move appended before it, so the move covers 0 to 0.2 s
  // and the fade 0 to 0.1 s. The interval stretches the sequence to 0.3 s, where the appended
  // callback sits. InsertCallback takes an absolute time, so "early" fires at 0.05 s although it
  // is added last.
  s.Append(tweens.LocalMove(t, {0, 10, 0}, 0.2f).OnComplete([&] { journal.push_back("move"); }))
      .Join(tweens.To([&] { return panel.alpha; }, [&](float a) { panel.alpha = a; }, 0.0f, 0.1f)
                .OnComplete([&] { journal.push_back("fade"); }))
      .AppendInterval(0.1f)
      .AppendCallback([&] { journal.push_back("callback"); })
      .InsertCallback(0.05f, [&] { journal.push_back("early"); });
  EXPECT_FLOAT_EQ(s.duration(), 0.3f);
  Frames(world, 2);
  // The journal follows the timeline and not the order of the calls: 0.05 s and 0.1 s have passed,
  // while the move ends at 0.2 s.
  EXPECT_EQ(journal, (std::vector<std::string>{"early", "fade"}));
  Frames(world, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"early", "fade", "move"}));
  Frames(world, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"early", "fade", "move", "callback"}));
  EXPECT_EQ(t.localPosition(), Vec3(0, 10, 0));
}

TEST(Tweener, DelayTakesTheStartValueWhenTheTweenBegins) {
  World world;
  Panel& panel = world.CreateObject("p").AddComponent<Panel>();
  Tweener& tweens = world.system<Tweener>();
  tweens.To([&] { return panel.alpha; }, [&](float a) { panel.alpha = a; }, 1.0f, 0.2f, &panel)
      .SetDelay(0.1f)
      .SetEase(Ease::Linear);
  panel.alpha = 0.5f;
  Frames(world, 1);
  panel.alpha = 0.0f;  // changed during the delay: the tween starts from here
  Frames(world, 2);    // 0.15 s: a quarter of the way
  // The tween is 0.05 s into its 0.2 s, so going from 0 to 1 gives 0.25. A start value of 0.5,
  // taken before the delay ran out, would give 0.625.
  EXPECT_NEAR(panel.alpha, 0.25f, 1e-5f);
  // Six frames make 0.3 s, which is the delay plus the duration.
  Frames(world, 3);
  EXPECT_EQ(panel.alpha, 1.0f);
}

TEST(Tweener, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
  World world;
  Panel& panel = world.CreateObject("p").AddComponent<Panel>();
  Tweener& tweens = world.system<Tweener>();
  float scaled = 0, unscaled = 0;
  tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f, &panel);
  // SetUpdate(true) puts this tween on unscaled time; the one above keeps the default and follows
  // timeScale.
  tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f, &panel).SetUpdate(true);
  world.time().timeScale = 0;
  // Twenty frames are 1 s of real stepping, twice what the unscaled tween needs.
  Frames(world, 20);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 1.0f);
}

TEST(Tweener, AnotherTweenOnTheSameTargetLeavesTheFirstRunning) {
  World world;
  GameObject& body = world.CreateObject("body");
  Transform& t = body.transform();
  Tweener& tweens = world.system<Tweener>();
  // A close (scale to 0, then deactivate) is still running when an open starts.
  tweens.Scale(t, 0.0f, 0.15f).OnComplete([&] {
    t.SetLocalScale(Vec3(1.0f));
    body.SetActive(false);
  });
  Frames(world, 1);
  t.SetLocalScale(Vec3(0.0f));
  tweens.Scale(t, 1.0f, 0.35f);
  EXPECT_EQ(tweens.activeCount(), 2);
  // The close ends at 0.15 s, in the second of these three frames, and its callback sets the scale
  // to 1 and deactivates the object. The open began at 0.05 s and has until 0.4 s.
  Frames(world, 3);
  EXPECT_FALSE(body.activeSelf());  // the close's completion still ran
  Frames(world, 10);
  EXPECT_EQ(t.localScale(), Vec3(1.0f));
}

TEST(Tweener, KillStopsWithoutCompletionCompleteJumpsToTheEnd) {
  World world;
  Panel& panel = world.CreateObject("p").AddComponent<Panel>();
  Tweener& tweens = world.system<Tweener>();
  int completions = 0;
  auto get = [&] { return panel.alpha; };
  auto set = [&](float a) { panel.alpha = a; };
  panel.alpha = 0;
  // The id is kept instead of a reference, because it can still be looked up after the kill; Find
  // then returns nullptr.
  const int id = tweens.To(get, set, 1.0f, 1.0f, &panel).OnComplete([&] { ++completions; }).id();
  Frames(world, 4);
  const float midway = panel.alpha;
  EXPECT_EQ(tweens.Kill(id), 1);
  Frames(world, 4);
  EXPECT_EQ(panel.alpha, midway);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.Find(id), nullptr);

  // The last argument names the target, which is how IsTweening and Complete find this tween by
  // &panel.
  tweens.To(get, set, 0.25f, 1.0f, &panel).OnComplete([&] { ++completions; });
  EXPECT_TRUE(tweens.IsTweening(&panel));
  // No frame runs here: Complete writes the end value and calls OnComplete before it returns. A
  // second call finds nothing and returns 0.
  EXPECT_EQ(tweens.Complete(&panel), 1);
  EXPECT_EQ(panel.alpha, 0.25f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsTweening(&panel));
  EXPECT_EQ(tweens.Complete(&panel), 0);
  EXPECT_EQ(completions, 1);
}

TEST(Tweener, FadeMovesOnlyTheAlpha) {
  World world;
  Panel& mask = world.CreateObject("mask").AddComponent<Panel>();
  Tweener& tweens = world.system<Tweener>();
  mask.color = Color(0, 0, 0, 0);
  tweens.Fade([&] { return mask.color; }, [&](Color c) { mask.color = c; }, 0.5f, 0.2f, &mask);
  Frames(world, 2);
  mask.color.r = 0.9f;  // someone else changes the colour meanwhile
  EXPECT_GT(mask.color.a, 0.0f);
  Frames(world, 2);
  // The red set midway survives because the fade works on the current colour and replaces its
  // alpha; writing back a remembered start colour would reset red to 0.
  EXPECT_EQ(mask.color, Color(0.9f, 0, 0, 0.5f));
}

TEST(Tweener, DestroyedTargetStopsTheTweenSilently) {
  World world;
  GameObject& body = world.CreateObject("body");
  Tweener& tweens = world.system<Tweener>();
  int completions = 0;
  tweens.Move(body.transform(), {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  Frames(world, 2);
  world.Destroy(body);
  // Forty frames are 2 s, twice the length of the move, so a tween that outlived its target would
  // have completed by now.
  Frames(world, 40);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST(Tweener, TweensStartedInACompletionRunFromTheNextFrame) {
  World world;
  Panel& panel = world.CreateObject("p").AddComponent<Panel>();
  Tweener& tweens = world.system<Tweener>();
  auto get = [&] { return panel.alpha; };
  auto set = [&](float a) { panel.alpha = a; };
  panel.alpha = 0;
  // The callback adds a tween while the Tweener is updating. The new one gets no time from that
  // frame, so alpha is still 1 after 0.1 s, and one frame later it is halfway, at 0.5.
  tweens.To(get, set, 1.0f, 0.1f).OnComplete([&] { tweens.To(get, set, 0.0f, 0.1f).SetEase(Ease::Linear); });
  Frames(world, 2);
  EXPECT_EQ(panel.alpha, 1.0f);
  Frames(world, 1);
  EXPECT_NEAR(panel.alpha, 0.5f, 1e-5f);
  Frames(world, 1);
  EXPECT_EQ(panel.alpha, 0.0f);
}

TEST(Tweener, ATweenJoinsOneSequenceOnly) {
  World world;
  Tweener& tweens = world.system<Tweener>();
  float v = 0;
  Tween& t = tweens.To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f);
  Sequence& a = tweens.CreateSequence();
  Sequence& b = tweens.CreateSequence();
  a.Append(t);
  // Capturing starts after the first Append, so the count covers the refused one alone.
  LogCapture capture;
  b.Append(t);
  EXPECT_EQ(capture.count(LogLevel::Error, "one sequence only"), 1);
  EXPECT_EQ(a.size(), 1);
  EXPECT_EQ(b.size(), 0);
  // The refused Append must not disturb the first sequence: it still owns the tween and runs it to
  // its end.
  Frames(world, 3);
  EXPECT_EQ(v, 1.0f);
}
