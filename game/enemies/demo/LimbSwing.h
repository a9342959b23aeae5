#pragma once
// Swings a part of a procedural model (a leg, a tail, a jaw) to and fro about a local axis while
// the animator above it plays one state: a sine of the state's own clip time, so the swing keeps
// step with the clip. Between times the part eases back to the pose it was built in.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class Animator;
}

namespace game {

class LimbSwing : public eng::Component {
 public:
  std::string state;           // the animator state that swings the part
  eng::Vec3 axis{1, 0, 0};     // local axis of the swing
  float amplitude = 20;        // degrees either way
  float cyclesPerClip = 1;     // swings per pass of the clip
  std::string scaleParameter;  // optional float parameter scaling the amplitude (a walk's speed)

  void Start() override;
  void LateUpdate() override;

 private:
  eng::Ref<eng::Animator> _animator;
  eng::Quat rest_ = eng::math::kIdentity;
  float angle_ = 0;  // degrees, the swing now
};

}  // namespace game
