/*
 * Maps raw 64-bit generator outputs to floats, integers, directions and rotations. Value and Unit
 * each consume one output per call, so adding or removing a draw shifts every later result of the
 * same seed. Angles use Unit, which excludes 1, so that a full turn does not repeat angle 0.
 */
#include "engine/services/Random.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr int kFloatBits = 24;
constexpr float kBitScale = 1.0f / float(1u << kFloatBits);                // [0, 1)
// The largest 24-bit number, 16777215, maps to 1 here but to just below 1 with kBitScale.
constexpr float kBitScaleInclusive = 1.0f / float((1u << kFloatBits) - 1);  // [0, 1]

}  // namespace

Random::Random(uint64_t seed) : engine_(seed) {}

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

float Random::Unit() { return float(engine_() >> (64 - kFloatBits)) * kBitScale; }

float Random::Value() { return float(engine_() >> (64 - kFloatBits)) * kBitScaleInclusive; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened before subtracting, because the distance between two ints can exceed an int. For -2
  // and 3 the span is 5, giving -2..2.
  const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
  return int(int64_t(min) + int64_t(engine_() % span));
}

glm::vec3 Random::OnUnitSphere() {
  // Uniform height and longitude give a uniform point on the sphere (Archimedes).
  const float z = 2.0f * Value() - 1.0f;
  const float longitude = kTwoPi * Unit();
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(longitude), r * std::sin(longitude), z};
}

// Volume grows with the cube of the radius; without the cube root, points would crowd the centre.
glm::vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

glm::vec2 Random::InsideUnitCircle() {
  const float angle = kTwoPi * Unit();
  // Area grows with the square: a quarter of the points fall within radius 0.5.
  const float r = std::sqrt(Value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

glm::quat Random::Rotation() {
  // Shoemake's uniform quaternion from three uniform numbers.
  const float u1 = Value(), u2 = kTwoPi * Unit(), u3 = kTwoPi * Unit();
  const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace eng
