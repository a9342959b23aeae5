#pragma once
// Small controllers and a world stepped at 50 frames per second for animator tests.

#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"

namespace eng::test {

inline constexpr double kFrame = 0.02;

inline void Frames(World& world, int n) {
  for (int i = 0; i < n; ++i) world.Step(kFrame);
}

// The droid brain: "Base Layer.Inactive" <-> "Base Layer.Active" on the bool "active", 0.5 s each way.
inline std::shared_ptr<AnimatorController> DroidBrain() {
  auto c = std::make_shared<AnimatorController>("DroidBrain");
  c->AddParameter("active", AnimatorParameterType::Bool);
  AnimatorLayer& base = c->AddLayer("Base Layer");
  base.AddState("Inactive").AddTransition("Active").When(AnimatorConditionMode::If, "active").Duration(0.5f);
  base.AddState("Active").AddTransition("Inactive").When(AnimatorConditionMode::IfNot, "active").Duration(0.5f);
  return c;
}

inline Animator& AddAnimator(World& world, std::shared_ptr<const AnimatorController> controller,
                             const char* name = "actor") {
  return world.CreateObject(name).AddComponent<Animator>(std::move(controller));
}

}  // namespace eng::test
