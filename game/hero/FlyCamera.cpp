/*
 * Turns mouse and keys into target values and eases the camera towards them after the other
 * updates. Init takes the starting pose from the camera and must run before LateUpdate, which
 * relies on it. Within a frame the order matters: the orbit changes the rotation whose axes the
 * fly keys then use, and the smoothing comes last, when both targets are up to date.
 */
#include "game/hero/FlyCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

namespace {
constexpr int kRightButton = 1, kMiddleButton = 2;
}  // namespace

void FlyCamera::OnEnable() {
  // Re-enabled later: start over from where the camera is now. The first time, Start does it
  // once the scene has placed the camera.
  if (initialised_) Init();
}

void FlyCamera::Start() { Init(); }

void FlyCamera::Init() {
  initialised_ = true;
  eng::Transform& cam = transform();
  // With no target in the scene, a pivot is made `distance` ahead of the camera, so the distance
  // measured below comes out the same.
  if (!target) {
    eng::GameObject& made = world().CreateObject("Cam Target");
    made.transform().SetPosition(cam.position() + cam.forward() * distance);
    target = &made;
  }
  distance = eng::math::Distance(cam.position(), target->transform().position());
  currentDistance = desiredDistance = distance;
  // Current and target values start equal, so nothing moves until there is input.
  position = targetPosition = cam.position();
  rotation = targetRotation = currentRotation = desiredRotation = cam.rotation();
  targetRotationY = 180;
  targetRotationX = 10;
  xDeg = eng::math::Angle(eng::math::kRight, cam.right());
  yDeg = eng::math::Angle(eng::math::kUp, cam.up());
}

// Takes off one full turn at most before limiting. With limits -80 and 80, 370 becomes 10, but 800
// becomes 440 and ends at 80.
float FlyCamera::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return eng::math::Clamp(angle, min, max);
}

void FlyCamera::LateUpdate() {
  const eng::Input& input = eng::Input::Of(world());
  const float dt = time().deltaTime;
  eng::Transform& cam = transform();
  const float mouseX = input.GetAxis("Mouse X"), mouseY = input.GetAxis("Mouse Y");
  const bool middle = input.GetMouseButton(kMiddleButton);
  const bool alt = input.GetKey(eng::KeyCode::LeftAlt), control = input.GetKey(eng::KeyCode::LeftControl);

  // 1. One mouse mode: zoom drag, orbit or pan.
  if (middle && alt && control) {
    // The step scales with the distance: at 10, with mouseY 1, dt 0.02 and zoomRate 40, it is 10 *
    // -0.1, which gives 9.
    desiredDistance += std::fabs(desiredDistance) * (mouseY * dt * zoomRate * -0.125f);
  } else if (middle && alt) {
    xDeg += mouseX * xSpeed * 0.02f;
    yDeg -= mouseY * ySpeed * 0.02f;
    // Only the pitch is limited; the yaw may grow past a full turn.
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    desiredRotation = eng::math::Euler(yDeg, xDeg, 0);
    currentRotation = cam.rotation();
    rotation = eng::math::Lerp(currentRotation, desiredRotation, dt * zoomDampening);
    cam.SetRotation(rotation);
  } else if (middle && target) {
    eng::Transform& aim = target->transform();
    // The pivot takes the camera's rotation first, so that its own right axis is the camera's and
    // the pan follows the screen.
    aim.SetRotation(cam.rotation());
    aim.Translate(eng::math::kRight * -mouseX * panSpeed, eng::Space::Self);
    aim.Translate(cam.up() * -mouseY * panSpeed, eng::Space::World);
  }

  // 2. Wheel zoom, kept within its limits and smoothed.
  desiredDistance -= input.GetAxis("Mouse ScrollWheel") * dt * zoomRate * std::fabs(desiredDistance);
  // Also limits the drag zoom above. The minimum must stay above 0: both zooms multiply by the
  // distance and could not leave 0 again.
  desiredDistance = eng::math::Clamp(desiredDistance, minDistance, maxDistance);
  currentDistance = eng::math::Lerp(currentDistance, desiredDistance, dt * zoomDampening);

  // 3. Back to the reference position.
  cam.SetPosition(position);

  // 4. Fly keys, one step per frame each, along the camera's current axes.
  const eng::Vec3 forward = cam.forward(), right = cam.right(), up = cam.up();
  // Steps add up in targetPosition, so opposite keys held together cancel out.
  if (input.GetKey(eng::KeyCode::W)) targetPosition += forward * movementSpeed;
  if (input.GetKey(eng::KeyCode::A)) targetPosition -= right * movementSpeed;
  if (input.GetKey(eng::KeyCode::S)) targetPosition -= forward * movementSpeed;
  if (input.GetKey(eng::KeyCode::D)) targetPosition += right * movementSpeed;
  if (input.GetKey(eng::KeyCode::Q)) targetPosition -= up * movementSpeed;
  if (input.GetKey(eng::KeyCode::E)) targetPosition += up * movementSpeed;

  // 5. Look around with the right button.
  if (input.GetMouseButton(kRightButton)) {
    pointerVisible_ = false;
    targetRotationY += mouseX * rotationSpeed;
    targetRotationX -= mouseY * rotationSpeed;
    // Built from the summed angles, not from the current rotation, so no roll creeps in. It keeps
    // its value after the button is released, and the view goes on easing towards it.
    targetRotation = eng::math::Euler(targetRotationX, targetRotationY, 0);
  } else {
    pointerVisible_ = true;
  }

  // 6. Smoothing.
  cam.SetPosition(eng::math::Lerp(cam.position(), targetPosition, 1 - smoothness));
  // Rotation continues from its current value, so with smoothness 0.4 the remaining gap shrinks to
  // 0.4, then 0.16. The share is per frame, not per second.
  cam.SetRotation(eng::math::Lerp(cam.rotation(), targetRotation, 1 - smoothness));
}

}  // namespace game
