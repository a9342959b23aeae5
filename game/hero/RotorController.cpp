/*
 * Accumulates one angle per frame and rebuilds the rotation from the stored start angles.
 */
#include "game/hero/RotorController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RotorController::Start() {
  OriginalRotate = transform().localEulerAngles();
  SetRotarSpeed(StartRotarSpeed);
}

void RotorController::Update() {
  // Wrapping keeps the angle small and so precise: 350 plus 3000 * 0.02 is 410, stored as 50.
  rotateDegree = std::fmod(rotateDegree + _rotarSpeed * time().deltaTime, 360.0f);
  eng::Vec3 angles = OriginalRotate;
  angles[static_cast<int>(RotateAxis)] = rotateDegree;
  transform().SetLocalEulerAngles(angles);
}

}  // namespace game
