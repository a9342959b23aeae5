#pragma once
// Spins a rotor mesh about one of its local axes at RotarSpeed degrees per second (0..3000),
// keeping the other two angles it had at start.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

class RotorController : public eng::Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  static constexpr float kMaxSpeed = 3000;  // degrees per second

  Axis RotateAxis = Axis::X;
  float StartRotarSpeed = 0;  // degrees per second
  float rotateDegree = 0;     // current angle, 0..360
  eng::Vec3 OriginalRotate{0.0f};

  float RotarSpeed() const { return _rotarSpeed; }
  void SetRotarSpeed(float value) { _rotarSpeed = eng::math::Clamp(value, 0.0f, kMaxSpeed); }

  void Start() override;
  void Update() override;

 private:
  float _rotarSpeed = 0;
};

}  // namespace game
