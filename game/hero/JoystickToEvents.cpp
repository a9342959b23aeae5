#include "game/hero/JoystickToEvents.h"

#include "engine/input/Input.h"

namespace game {

void JoystickToEvents::Do(const eng::Input& input, const eng::Transform& root, const eng::Transform& camera,
                          float& speed, float& direction) {
  Do(input.GetAxis("Horizontal"), input.GetAxis("Vertical"), root.forward(), camera.forward(), speed, direction);
}

void JoystickToEvents::Do(float h, float v, const eng::Vec3& rootForward, const eng::Vec3& cameraForward,
                          float& speed, float& direction) {
  const eng::Vec3 stick(h, 0, v);
  const eng::Vec3 flatCam(cameraForward.x, 0, cameraForward.z);
  // The shortest turn from world forward onto the flat camera heading is a turn about the
  // vertical; written as a yaw it also reads a camera facing straight back as a half turn about
  // the vertical (never a roll), and a camera looking straight down as no turn.
  const float yaw = std::atan2(flatCam.x, flatCam.z) * eng::math::kRad2Deg;
  const eng::Quat shift = eng::math::AngleAxis(yaw, eng::math::kUp);
  const eng::Vec3 moveDirection = shift * stick;
  speed = eng::math::Clamp01(std::sqrt(h * h + v * v));
  if (speed > 0.01f) {
    const float angle = eng::math::Angle(rootForward, moveDirection);
    const eng::Vec3 axis = eng::math::Cross(rootForward, moveDirection);
    // Rounding leaves a trace of sideways in a stick read exactly opposite the facing; that
    // still counts as straight behind (+1).
    direction = (axis.y < -kSideways ? -angle : angle) / 180.0f;
  } else {
    direction = 0;
  }
}

}  // namespace game
