#pragma once
// A camera that keeps the offset to its target it had before its first frame, closing half of
// the gap per second.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace game {

class Cam : public eng::Component {
 public:
  static constexpr float kFollowRate = 0.5f;

  eng::Ref<eng::GameObject> target;
  eng::Vec3 pos{0.0f};  // from the target to the camera, measured at start

  void Start() override;
  void Update() override;
};

}  // namespace game
