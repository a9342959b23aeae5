#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "engine/animation/IAnimatorMoveReceiver.h"
#include "engine/physics/AllocationCounter.h"  // tests/engine/physics
#include "engine/services/Log.h"

using namespace eng;
using namespace eng::test;

namespace {

// Walks forward at 2 units/s while turning 90 degrees/s; fires "Step" at half of each 1 s pass.
std::shared_ptr<AnimatorController> Walker() {
  auto c = std::make_shared<AnimatorController>("Walker");
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Walk", 1.0f).RootMotion({0, 0, 2}, {0, 0, 0}).AddEvent(0.5f, "Step", 7);
  return c;
}

struct StepCounter : Component {
  std::vector<int> args;
  StepCounter() { OnMessage("Step", &StepCounter::Step); }
  void Step(int arg) { args.push_back(arg); }
};

// Counts the walker's steps without a list (whose growth would allocate).
struct StepTally : Component {
  int steps = 0;
  StepTally() { OnMessage("Step", &StepTally::Step); }
  void Step(int arg) { steps += arg; }
};

struct MoveTaker : Component, IAnimatorMoveReceiver {
  Vec3 taken{0.0f};
  void OnAnimatorMove(Animator& a) override { taken += a.deltaPosition(); }
};

}  // namespace

TEST(AnimatorRootMotion, MovesTheObjectOnlyWhileRootMotionIsOn) {
  World world;
  Animator& a = AddAnimator(world, Walker());
  a.transform().SetEulerAngles({0, 90, 0});  // facing +x
  Frames(world, 50);
  EXPECT_EQ(a.transform().position(), Vec3(0.0f));

  a.applyRootMotion = true;
  Frames(world, 50);  // 1 s at 2 units/s along its own forward
  EXPECT_NEAR(a.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(a.transform().position().z, 0.0f, 1e-3f);
  EXPECT_NEAR(a.velocity().x, 2.0f, 1e-3f);

  a.applyRootMotion = false;
  Frames(world, 50);
  EXPECT_NEAR(a.transform().position().x, 2.0f, 1e-3f);
}

TEST(AnimatorRootMotion, TurnRateAndWalkSpeedFollowTheirParameters) {
  // The robot's walk: forward speed scaled by "Speed", turn rate by "AngularSpeed".
  auto c = std::make_shared<AnimatorController>("Robot");
  c->AddParameter("Speed", AnimatorParameterType::Float);
  c->AddParameter("AngularSpeed", AnimatorParameterType::Float);
  AnimatorState& s = c->AddLayer("Locomotion").AddState("WalkRun");
  s.RootMotion({0, 0, 1}, {0, 90, 0});
  s.rootVelocityParameter = "Speed";
  s.rootAngularParameter = "AngularSpeed";
  World world;
  Animator& a = AddAnimator(world, c);
  a.applyRootMotion = true;
  a.SetFloat("AngularSpeed", 1.0f);
  Frames(world, 50);  // turns on the spot for 1 s
  EXPECT_NEAR(math::Angle(a.transform().rotation(), math::Euler(0, 90, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(math::Magnitude(a.transform().position()), 0.0f, 1e-5f);

  a.SetFloat("AngularSpeed", 0.0f);
  a.SetFloat("Speed", 1.5f);
  Frames(world, 25);  // half a second at 1.5 units/s, facing +x
  EXPECT_NEAR(a.transform().position().x, 0.75f, 1e-3f);
  EXPECT_NEAR(a.transform().position().z, 0.0f, 1e-3f);
}

TEST(AnimatorRootMotion, VelocityBlendsAcrossATransition) {
  auto c = std::make_shared<AnimatorController>("Mech");
  c->AddParameter("controll", AnimatorParameterType::Bool);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Idle").AddTransition("Walk").When(AnimatorConditionMode::If, "controll").Duration(1.0f);
  base.AddState("Walk").RootMotion({0, 0, 2});
  World world;
  Animator& a = AddAnimator(world, c);
  a.applyRootMotion = true;
  a.SetBool("controll", true);
  Frames(world, 1);   // starts the blend
  Frames(world, 50);  // 1 s of blending from 0 to 2 units/s: about 1 unit
  EXPECT_NEAR(a.transform().position().z, 1.0f, 0.05f);
  Frames(world, 50);  // then walking at full speed
  EXPECT_NEAR(a.transform().position().z, 3.0f, 0.05f);
}

TEST(AnimatorRootMotion, AMoveReceiverTakesTheMotionInstead) {
  World world;
  Animator& a = AddAnimator(world, Walker());
  MoveTaker& taker = a.gameObject().AddComponent<MoveTaker>();
  a.applyRootMotion = true;
  Frames(world, 25);
  EXPECT_EQ(a.transform().position(), Vec3(0.0f));
  EXPECT_NEAR(taker.taken.z, 1.0f, 1e-3f);
}

TEST(AnimatorEvents, EventCallsItsOperationOncePerPass) {
  World world;
  Animator& a = AddAnimator(world, Walker());
  StepCounter& counter = a.gameObject().AddComponent<StepCounter>();
  Frames(world, 24);  // 0.48 s
  EXPECT_TRUE(counter.args.empty());
  Frames(world, 1);  // 0.50 s
  EXPECT_EQ(counter.args, std::vector<int>{7});
  Frames(world, 49);  // to 1.48 s
  EXPECT_EQ(counter.args.size(), 1u);
  Frames(world, 1);  // 1.5 s: the second pass
  EXPECT_EQ(counter.args.size(), 2u);
}

TEST(AnimatorEvents, EventAtTheStartFiresOnEntryAndANonLoopingClipFiresOnce) {
  auto c = std::make_shared<AnimatorController>("Door");
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Open", 0.5f).Loop(false).AddEvent(0.0f, "Step", 1).AddEvent(1.0f, "Step", 2);
  World world;
  Animator& a = AddAnimator(world, c);
  StepCounter& counter = a.gameObject().AddComponent<StepCounter>();
  Frames(world, 100);
  EXPECT_EQ(counter.args, (std::vector<int>{1, 2}));
}

// A content error seen every step: one line, and the steps after it allocate nothing.
TEST(AnimatorEvents, EventWithoutReceiverWarnsOnceAndThenCostsNoAllocation) {
  World world;
  AddAnimator(world, Walker());
  LogCapture capture;
  Frames(world, 200);
  EXPECT_EQ(capture.count(LogLevel::Warning, "'Step' has no receiver"), 1);
  EXPECT_EQ(AllocationsDuring([&] { Frames(world, 200); }), 0u);
  EXPECT_EQ(capture.count(LogLevel::Warning, "'Step' has no receiver"), 1);
}

// A crowd walking for seconds, each walker's step event answered: the frames allocate nothing.
TEST(AnimatorEvents, SteadyAnimationWithEventsAllocatesNothing) {
  World world;
  std::vector<StepTally*> tallies;
  for (int i = 0; i < 5; ++i) {
    Animator& walker = AddAnimator(world, Walker());
    walker.applyRootMotion = true;
    tallies.push_back(&walker.gameObject().AddComponent<StepTally>());
  }
  Frames(world, 50);
  EXPECT_EQ(AllocationsDuring([&] { Frames(world, 200); }), 0u);
  EXPECT_EQ(tallies[4]->steps, 5 * 7);
}

// The pass over the animators survives what event receivers do to them: a walker whose step
// switches another walker off and destroys a third only steps those that are still there.
TEST(AnimatorEvents, AReceiverMaySwitchOffOrDestroyOtherAnimatorsDuringThePass) {
  struct Havoc : Component {
    Animator* switchOff = nullptr;
    GameObject* destroy = nullptr;
    Havoc() {
      OnMessage("Step", [this](const MessageArg&) {
        switchOff->SetEnabled(false);
        if (destroy) world().Destroy(*destroy);
        destroy = nullptr;  // gone at the end of this frame
      });
    }
  };
  World world;
  Animator& first = AddAnimator(world, Walker(), "first");
  Animator& second = AddAnimator(world, Walker(), "second");
  Animator& third = AddAnimator(world, Walker(), "third");
  Havoc& havoc = first.gameObject().AddComponent<Havoc>();
  havoc.switchOff = &second;
  havoc.destroy = &third.gameObject();
  StepTally& secondSteps = second.gameObject().AddComponent<StepTally>();
  Ref<StepTally> thirdSteps = third.gameObject().AddComponent<StepTally>();
  Frames(world, 25);  // the first's step comes before the others'
  EXPECT_EQ(secondSteps.steps, 0);
  EXPECT_FALSE(thirdSteps);
  Frames(world, 50);
  EXPECT_EQ(secondSteps.steps, 0);
}
