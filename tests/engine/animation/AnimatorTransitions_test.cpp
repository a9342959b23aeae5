/*
 * Steps animators frame by frame and checks which state is current, which one is next and whether
 * a blend is running. A parameter set between frames is acted on in the next world step, while
 * Play and CrossFade change the state inside the call. Frame counts follow from the fixture's 0.02
 * s step. Transitions of zero duration are used where only the choice of state matters, and
 * DroidBrain's 0.5 s blends where the timing does.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/services/Log.h"

using namespace eng;
using namespace eng::test;

TEST(AnimatorTransitions, BoolTransitionReportsInTransitionUntilItsDurationHasPassed) {
  World world;
  Animator& brain = AddAnimator(world, DroidBrain());
  Frames(world, 3);
  EXPECT_TRUE(brain.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Inactive"));
  EXPECT_FALSE(brain.IsInTransition(0));

  brain.SetBool("active", true);
  Frames(world, 1);  // the transition starts in the animation step of this frame
  EXPECT_TRUE(brain.IsInTransition(0));
  // While a blend runs, the state being left stays the current one and the target is reported as
  // the next; they change over only when the blend ends.
  EXPECT_TRUE(brain.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Inactive"));
  EXPECT_TRUE(brain.GetNextAnimatorStateInfo(0).IsName("Base Layer.Active"));

  // The frame that started the blend adds nothing to it, so 24 more frames give 24 * 0.02 = 0.48 s
  // and the 25th completes it.
  Frames(world, 24);  // 0.48 s of the 0.5 s
  EXPECT_TRUE(brain.IsInTransition(0));
  EXPECT_FALSE(brain.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Active"));

  Frames(world, 1);  // 0.5 s
  EXPECT_FALSE(brain.IsInTransition(0));
  const AnimatorStateInfo now = brain.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(now.IsName("Base Layer.Active"));
  EXPECT_TRUE(now.IsName("Active"));  // the short name matches too
  EXPECT_FALSE(now.IsName("Base Layer.Inactive"));
  EXPECT_EQ(now.fullPathHash, Animator::StringToHash("Base Layer.Active"));
  EXPECT_EQ(now.shortNameHash, Animator::StringToHash("Active"));
  // With no blend running there is no next state, which reads as hash 0.
  EXPECT_EQ(brain.GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST(AnimatorTransitions, TriggerFiresOneTransitionOnly) {
  auto c = std::make_shared<AnimatorController>("Door");
  c->AddParameter("openDoor", AnimatorParameterType::Trigger);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Closed").AddTransition("Opening").When(AnimatorConditionMode::If, "openDoor").Duration(0);
  // Waits on the same trigger as the transition before it, so a trigger that was not used up by
  // the first would carry the door on to "Open".
  base.AddState("Opening").AddTransition("Open").When(AnimatorConditionMode::If, "openDoor").Duration(0);
  base.AddState("Open");
  World world;
  Animator& door = AddAnimator(world, c);

  door.SetTrigger("openDoor");
  // A trigger reads as true from being set until a transition takes it.
  EXPECT_TRUE(door.GetBool("openDoor"));
  Frames(world, 5);
  EXPECT_TRUE(door.GetCurrentAnimatorStateInfo(0).IsName("Opening"));  // not on to "Open"
  EXPECT_FALSE(door.GetBool("openDoor"));

  door.SetTrigger("openDoor");
  // Withdrawn before any step has run, so no transition gets to see it.
  door.ResetTrigger("openDoor");
  Frames(world, 2);
  EXPECT_TRUE(door.GetCurrentAnimatorStateInfo(0).IsName("Opening"));
  door.SetTrigger("openDoor");
  Frames(world, 1);
  EXPECT_TRUE(door.GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST(AnimatorTransitions, ConditionModesOnFloatsAndIntegers) {
  // Only the value that fits the mode is used, floatValue for Greater and Less, intValue for the
  // other two; the unused one is 0.
  struct Case {
    AnimatorConditionMode mode;
    float threshold;
    float floatValue;
    int intValue;
    bool fires;
  };
  // Each mode has one row that fires and one that does not. For Greater and Less the second row
  // puts the value right on the threshold, which shows that the comparison is strict: 0.1 against
  // 0.1 fires neither.
  const Case cases[] = {
      {AnimatorConditionMode::Greater, 0.1f, 0.2f, 0, true},  {AnimatorConditionMode::Greater, 0.1f, 0.1f, 0, false},
      {AnimatorConditionMode::Less, 0.1f, 0.05f, 0, true},    {AnimatorConditionMode::Less, 0.1f, 0.1f, 0, false},
      {AnimatorConditionMode::Equals, 2, 0, 2, true},         {AnimatorConditionMode::Equals, 2, 0, 3, false},
      {AnimatorConditionMode::NotEqual, 2, 0, 3, true},       {AnimatorConditionMode::NotEqual, 2, 0, 2, false},
  };
  for (const Case& k : cases) {
    const bool onInt = k.mode == AnimatorConditionMode::Equals || k.mode == AnimatorConditionMode::NotEqual;
    auto c = std::make_shared<AnimatorController>("Case");
    c->AddParameter("p", onInt ? AnimatorParameterType::Int : AnimatorParameterType::Float);
    AnimatorLayer& base = c->AddLayer("Base Layer");
    base.AddState("A").AddTransition("B").When(k.mode, "p", k.threshold).Duration(0);
    base.AddState("B");
    World world;
    Animator& a = AddAnimator(world, c);
    if (onInt) a.SetInteger("p", k.intValue);
    else a.SetFloat("p", k.floatValue);
    // With a duration of 0 the transition starts and ends in the same frame.
    Frames(world, 1);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).IsName("B"), k.fires)
        << "mode " << static_cast<int>(k.mode) << " threshold " << k.threshold;
  }
}

TEST(AnimatorTransitions, ExitTimeWaitsForTheClipAndAnyStateJumpsFromAnywhere) {
  auto c = std::make_shared<AnimatorController>("Tank");
  c->AddParameter("Dead", AnimatorParameterType::Trigger);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  // The exit time is a fraction of the clip, so 0.9 of 1.0 s is reached on frame 45, and no
  // condition is needed to leave.
  base.AddState("Fire", 1.0f).Loop(false).AddTransition("Idle").ExitTime(0.9f).Duration(0);
  base.AddState("Idle");
  base.AddState("Death");
  base.AddAnyStateTransition("Death").When(AnimatorConditionMode::If, "Dead").Duration(0);
  World world;
  Animator& tank = AddAnimator(world, c);
  Frames(world, 44);  // 0.88 s
  EXPECT_TRUE(tank.GetCurrentAnimatorStateInfo(0).IsName("Fire"));
  EXPECT_NEAR(tank.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.88f, 1e-4f);
  Frames(world, 1);  // 0.90 s
  EXPECT_TRUE(tank.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  tank.SetTrigger("Dead");
  Frames(world, 1);
  EXPECT_TRUE(tank.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Death"));
  Frames(world, 5);  // no transition to itself
  EXPECT_TRUE(tank.GetCurrentAnimatorStateInfo(0).IsName("Death"));
  // A restart in any of these frames would throw the time back towards 0; left alone, the state
  // has gathered about 0.1 s.
  EXPECT_GT(tank.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.09f);
}

TEST(AnimatorTransitions, AnimatorRunsOnScaledTimeAndStartsOverWhenReactivated) {
  World world;
  Animator& brain = AddAnimator(world, DroidBrain());
  brain.SetBool("active", true);
  // The world still steps, but the animator gets no time from it, so 50 frames bring the 0.5 s
  // blend no nearer to its end.
  world.time().timeScale = 0;
  Frames(world, 50);
  EXPECT_FALSE(brain.GetCurrentAnimatorStateInfo(0).IsName("Active"));
  world.time().timeScale = 1;
  // 30 frames give 0.6 s, enough for the starting frame and the 25 frames of the blend.
  Frames(world, 30);
  EXPECT_TRUE(brain.GetCurrentAnimatorStateInfo(0).IsName("Active"));

  // Switching the object off and on puts both the state and the parameters back to their defaults,
  // already before the next step.
  brain.gameObject().SetActive(false);
  brain.gameObject().SetActive(true);
  EXPECT_TRUE(brain.GetCurrentAnimatorStateInfo(0).IsName("Inactive"));
  EXPECT_FALSE(brain.GetBool("active"));
}

TEST(AnimatorTransitions, PlayAndCrossFadeByName) {
  World world;
  Animator& brain = AddAnimator(world, DroidBrain());
  brain.Play("Base Layer.Active");
  EXPECT_TRUE(brain.GetCurrentAnimatorStateInfo(0).IsName("Active"));
  brain.CrossFade("Inactive", 0.1f);
  EXPECT_TRUE(brain.IsInTransition(0));
  // The fade began in the call itself, so no starting frame is lost and five frames cover its 0.1
  // s.
  Frames(world, 5);
  EXPECT_TRUE(brain.GetCurrentAnimatorStateInfo(0).IsName("Inactive"));
}

TEST(AnimatorTransitions, BadContentLogsAndNeverFires) {
  auto c = std::make_shared<AnimatorController>("Broken");
  c->AddParameter("go", AnimatorParameterType::Float);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("A").AddTransition("Nowhere").Duration(0);
  base.AddState("B");
  // states[0] is "A", the state added first; AddTransition above returned the transition, not the
  // state.
  base.states[0].AddTransition("B").When(AnimatorConditionMode::If, "go").Duration(0);  // If on a float
  // Opened before the animator is added, so errors logged during its set-up are counted as well as
  // those from the frames.
  LogCapture capture;
  World world;
  Animator& a = AddAnimator(world, c);
  Frames(world, 3);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("A"));
  EXPECT_EQ(capture.count(LogLevel::Error, "unknown state 'Nowhere'"), 1);
  EXPECT_EQ(capture.count(LogLevel::Error, "unsuitable parameter 'go'"), 1);
}
