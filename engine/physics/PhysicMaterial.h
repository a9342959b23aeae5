#pragma once
// How a collider's surface rubs and bounces. Each collider carries its own (Collider::material);
// changes take effect at the next physics step for contacts that begin from then on.
//
// Two touching colliders combine their values by a mode. When their modes differ the one listed
// later wins: Average < Minimum < Multiply < Maximum. The defaults are the simulation's own
// (friction 0.5 each, so 0.25 between two default surfaces; no bounce); a collider left at the
// defaults behaves exactly as colliders did before materials existed.

#include <algorithm>
#include <cstdint>

namespace eng {

enum class PhysicMaterialCombine : uint8_t { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
  float friction = 0.5f;    // Coulomb coefficient, 0 (ice) and up; the combined value is kept within 10
  float bounciness = 0.0f;  // share of the approach speed kept after an impact, 0..1
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Multiply;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Multiply;

  friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;

  // The value two surfaces give together.
  static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    switch (std::max(modeA, modeB)) {
      case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
      case PhysicMaterialCombine::Minimum: return std::min(a, b);
      case PhysicMaterialCombine::Multiply: return a * b;
      case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return a * b;
  }
};

}  // namespace eng
