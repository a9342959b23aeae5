#pragma once
// Steps every enabled animator on an active object once per frame, after the frame's updates,
// repeating calls and sequences (and before tweens and particles).

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace eng {

class Animator;

class AnimationSystem : public WorldSystem {
 public:
  explicit AnimationSystem(World&) {}
  int order() const override { return system_order::kAnimation; }
  void AfterUpdate(World& world) override;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  // In enabling order; valid until the next callback pass.
  const std::vector<Animator*>& animators() const { return animators_; }

  // Root motion onto a physics body: the physics layer sets this; it returns true when it moved
  // the animator's body (rigid body or character controller), false to let the transform move.
  std::function<bool(Animator&)> moveBody;

 private:
  std::vector<Animator*> animators_;
  std::vector<Ref<Animator>> pass_;  // the animators of the pass being run
};

}  // namespace eng
