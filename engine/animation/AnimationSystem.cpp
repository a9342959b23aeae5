#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace eng {

void AnimationSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it != animators_.end()) animators_.erase(it);
}

void AnimationSystem::AfterUpdate(World& world) {
  // Animation events run game code, which may enable, disable or destroy animators: step a copy
  // (kept from frame to frame for its capacity, so that a steady frame allocates nothing).
  pass_.assign(animators_.begin(), animators_.end());
  const Time& time = world.time();
  for (const Ref<Animator>& ref : pass_) {
    Animator* animator = ref.get();
    if (!animator || !animator->isActiveAndEnabled()) continue;
    animator->Step(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                                          : time.frameDeltaTime);
  }
  pass_.clear();  // holds no object's liveness between frames
}

}  // namespace eng
