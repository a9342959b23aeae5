/*
 * Lays a swing angle over the local rotation captured in Start. Each LateUpdate rebuilds the
 * rotation from that rest pose, so the angles do not add up from frame to frame.
 */
#include "game/enemies/demo/LimbSwing.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void LimbSwing::Start() {
  _animator = gameObject().GetComponentInParent<eng::Animator>();
  rest_ = transform().localRotation();
}

void LimbSwing::LateUpdate() {
  eng::Animator* animator = _animator.get();
  if (!animator) return;
  const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  if (info.IsName(state)) {
    const float scale = scaleParameter.empty() ? 1.0f : animator->GetFloat(scaleParameter);
    // With amplitude 20, scale 1 and one cycle, a normalizedTime of 0.25 gives the full 20 degrees
    // and 0.75 gives -20.
    angle_ = amplitude * scale * std::sin(info.normalizedTime * cyclesPerClip * 2.0f * 3.14159265f);
  } else {
    // Back to rest over about a tenth of a second rather than at once.
    angle_ = eng::math::Lerp(angle_, 0.0f, Component::time().deltaTime * 12.0f);
  }
  transform().SetLocalRotation(rest_ * eng::math::AngleAxis(angle_, axis));
}

}  // namespace game
