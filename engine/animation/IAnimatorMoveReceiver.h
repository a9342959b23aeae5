#pragma once
// A component that takes the animator's root motion itself (for example onto a rigid body or a
// character controller) instead of letting the animator move the transform. The animator calls it
// after each step while root motion is on; read `deltaPosition()` and `deltaRotation()` there.

namespace eng {

class Animator;

class IAnimatorMoveReceiver {
 public:
  virtual ~IAnimatorMoveReceiver() = default;
  virtual void OnAnimatorMove(Animator& animator) = 0;
};

}  // namespace eng
