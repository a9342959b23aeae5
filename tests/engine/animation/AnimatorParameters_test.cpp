/*
 * Checks how an Animator keeps and reads its controller's parameters: by name or by hash, damped,
 * misspelt, of the wrong type and without a controller. Robot() supplies the controller and
 * AddAnimator puts it on an object in a World local to the test. Values are set and read back with
 * no world step in between, so the setters have to take effect at once.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/services/Log.h"

using namespace eng;
using namespace eng::test;

namespace {

std::shared_ptr<AnimatorController> Robot() {
  auto c = std::make_shared<AnimatorController>("Robot");
  c->AddParameter("Speed", AnimatorParameterType::Float);
  c->AddParameter("Direction", AnimatorParameterType::Float);
  c->AddParameter("MountMech", AnimatorParameterType::Bool);
  // AddParameter hands back the new parameter, so its default is set in place.
  c->AddParameter("Dead", AnimatorParameterType::Int).defaultInt = 3;
  c->AddLayer("Locomotion").AddState("Idle");
  return c;
}

}  // namespace

TEST(AnimatorParameters, ByNameAndByHashAreTheSame) {
  World world;
  Animator& a = AddAnimator(world, Robot());
  const int speedId = Animator::StringToHash("Speed");
  // Joined at run time, so equal ids must come from the characters and not from a shared literal's
  // address.
  EXPECT_EQ(speedId, Animator::StringToHash(std::string("Sp") + "eed"));
  EXPECT_NE(speedId, Animator::StringToHash("Direction"));
  a.SetFloat(speedId, 4.5f);
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 4.5f);
  a.SetBool("MountMech", true);
  EXPECT_TRUE(a.GetBool(Animator::StringToHash("MountMech")));
  EXPECT_EQ(a.GetInteger("Dead"), 3);  // the default from the controller
  a.SetInteger("Dead", 2);
  EXPECT_EQ(a.GetInteger("Dead"), 2);
}

TEST(AnimatorParameters, DampedSetterAtZeroSmallAndHugeDampingTimes) {
  World world;
  Animator& a = AddAnimator(world, Robot());
  const int id = Animator::StringToHash("Speed");
  const float dt = 0.02f;

  a.SetFloat(id, 6.0f, 0.0f, dt);  // no damping: at once
  EXPECT_FLOAT_EQ(a.GetFloat(id), 6.0f);

  a.SetFloat(id, 0.0f);
  a.SetFloat(id, 6.0f, 0.1f, dt);  // part of the way, then closer every frame
  const float first = a.GetFloat(id);
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 6.0f);
  // One call makes one math::Damp step from the stored value.
  EXPECT_FLOAT_EQ(first, math::Damp(0.0f, 6.0f, 0.1f, dt));
  for (int i = 0; i < 100; ++i) a.SetFloat(id, 6.0f, 0.1f, dt);
  EXPECT_NEAR(a.GetFloat(id), 6.0f, 1e-3f);

  a.SetFloat("Direction", 90.0f);
  // 500 calls of 0.02 s make 10 s, a hundred-thousandth of the damping time.
  for (int i = 0; i < 500; ++i) a.SetFloat("Direction", -180.0f, 1000000.0f, dt);  // held
  EXPECT_NEAR(a.GetFloat("Direction"), 90.0f, 0.01f);
}

TEST(AnimatorParameters, UnknownOrMistypedParametersWarnOnceAndReadAsZero) {
  World world;
  Animator& a = AddAnimator(world, Robot());
  LogCapture capture;
  // The same mistake three times, and once more in the read below, may add only one warning.
  for (int i = 0; i < 3; ++i) a.SetFloat("Sped", 1.0f);
  EXPECT_EQ(a.GetFloat("Sped"), 0.0f);
  EXPECT_EQ(capture.count(LogLevel::Warning, "'Sped' does not exist"), 1);
  a.SetFloat("MountMech", 1.0f);
  EXPECT_EQ(capture.count(LogLevel::Warning, "'MountMech' is a bool, not a float"), 1);
  EXPECT_FALSE(a.GetBool("MountMech"));
}

TEST(AnimatorParameters, NoControllerIsHarmless) {
  World world;
  Animator& a = world.CreateObject("empty").AddComponent<Animator>();
  LogCapture capture;
  a.SetBool("active", true);
  EXPECT_FALSE(a.GetBool("active"));
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
  Frames(world, 2);
  EXPECT_GE(capture.lines().size(), 1u);
}
