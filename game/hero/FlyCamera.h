#pragma once
// A free camera for looking around a level: W A S D fly it along its own axes and Q E down and
// up (one step per frame), the right mouse button looks around, the middle button orbits (with
// Left Alt), zooms (with Left Alt and Left Control) or pans its target. Position and rotation
// are smoothed; it moves after every per-frame update.
//
// Each frame it starts again from the position it had when enabled, so it rests a fixed share
// (1 - smoothness) of the way towards the position flown to. The zoom distance is kept and
// smoothed but places nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace game {

class FlyCamera : public eng::Component {
 public:
  eng::Ref<eng::GameObject> target;
  float distance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 200;
  float ySpeed = 200;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomRate = 40;
  float panSpeed = 0.3f;
  float zoomDampening = 5;
  float xDeg = 0, yDeg = 0;
  float currentDistance = 0, desiredDistance = 0;
  eng::Quat currentRotation = eng::math::kIdentity, desiredRotation = eng::math::kIdentity,
            rotation = eng::math::kIdentity;
  eng::Vec3 position{0.0f};
  float movementSpeed = 0.2f;
  float rotationSpeed = 4;
  float smoothness = 0.4f;
  eng::Quat targetRotation = eng::math::kIdentity;
  float targetRotationY = 180;
  float targetRotationX = 10;
  eng::Vec3 targetPosition{0.0f};

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  void Init();
  static float ClampAngle(float angle, float min, float max);

  // Whether the pointer should be shown (hidden while looking around with the right button).
  bool pointerVisible() const { return pointerVisible_; }

 private:
  bool initialised_ = false;
  bool pointerVisible_ = true;
};

}  // namespace game
