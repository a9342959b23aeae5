#pragma once
// Reads the movement stick relative to the camera's heading and turns it into the robot's speed
// (0..1, the stick's length) and signed turn direction (-1..1, positive to the right of the
// robot's facing, +1 straight behind it).

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {
class Input;
}

namespace game {

class JoystickToEvents : public eng::Component {
 public:
  // Reads the axes "Horizontal" and "Vertical" of `input`.
  static void Do(const eng::Input& input, const eng::Transform& root, const eng::Transform& camera, float& speed,
                 float& direction);
  // The same from stick values already read (h right, v forward).
  // Less sideways than this counts as none.
  static constexpr float kSideways = 1e-5f;

  static void Do(float h, float v, const eng::Vec3& rootForward, const eng::Vec3& cameraForward, float& speed,
                 float& direction);
};

}  // namespace game
