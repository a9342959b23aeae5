#pragma once
// The engine's math conventions, in one place.
//
// Axes: x right, y up, z forward (a left-handed frame). Angles are in degrees everywhere in the
// public API. Euler angles (pitch x, yaw y, roll z) are applied z first, then x, then y, so
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// A positive yaw turns forward towards right; a positive pitch turns forward towards down;
// a positive roll turns right towards up.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kIdentity{1, 0, 0, 0};  // glm order: w, x, y, z

// ---- scalars ----------------------------------------------------------------------------------

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }  // 0 counts as positive

// Moves `current` towards `target` by at most `maxDelta`, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// t wrapped into [0, length).
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Shortest difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Relative float comparison, tolerant near zero.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::epsilon());
}

// Critically damped spring towards `target`; `velocity` is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// The damped parameter setter of the animator: moves `current` towards `target` with a damping
// time in seconds. A damping time of 0 (or less) reaches the target at once; a very large one
// holds the value where it is.
inline float Damp(float current, float target, float dampTime, float deltaTime) {
  if (dampTime <= 0.0f || deltaTime < 0.0f) return target;
  return current + (target - current) * (deltaTime / (dampTime + deltaTime));
}

// ---- vectors ----------------------------------------------------------------------------------

inline float Magnitude(const Vec3& v) { return glm::length(v); }
inline float SqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
inline float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }

// Unit vector, or zero for vectors too short to have a direction.
inline Vec3 Normalized(const Vec3& v) {
  const float m = glm::length(v);
  return m > kEpsilon ? v / m : Vec3(0.0f);
}

inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 LerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

inline Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 d = target - current;
  const float m = glm::length(d);
  if (m <= maxDistance || m == 0.0f) return target;
  return current + d / m * maxDistance;
}

inline Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  const float m = glm::length(v);
  return m > maxLength ? v / m * maxLength : v;
}

inline Vec3 Project(const Vec3& v, const Vec3& onNormal) {
  const float sq = glm::dot(onNormal, onNormal);
  return sq < 1e-12f ? Vec3(0.0f) : onNormal * (glm::dot(v, onNormal) / sq);
}

inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }

// Unsigned angle between two vectors in degrees, 0..180 (0 when either is zero).
float Angle(const Vec3& from, const Vec3& to);
// Angle from `from` to `to` in degrees, signed by the turn about `axis` (-180..180).
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// Rotates the direction `current` towards `target` by at most `maxRadians` and changes its length
// by at most `maxMagnitudeDelta`.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxMagnitudeDelta);
// Spherical blend of directions (length blended linearly).
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
Vec3 SlerpUnclamped(const Vec3& a, const Vec3& b, float t);

// Vector equality as the engine compares vectors: closer than 1e-5.
inline bool Approximately(const Vec3& a, const Vec3& b) { return SqrMagnitude(a - b) < 1e-10f; }

// ---- rotations --------------------------------------------------------------------------------

Quat AngleAxis(float degrees, const Vec3& axis);
Quat Euler(float x, float y, float z);
inline Quat Euler(const Vec3& e) { return Euler(e.x, e.y, e.z); }
// Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
// A zero forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// Rotation that turns direction `from` onto `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Angle in degrees between two rotations, 0..180.
float Angle(const Quat& a, const Quat& b);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);  // normalised linear blend, shortest way
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
inline Quat Inverse(const Quat& q) { return glm::inverse(q); }
inline Vec3 Rotate(const Quat& q, const Vec3& v) { return q * v; }
// Rotations that differ by less than the engine's tolerance (about 0.16 degrees) compare equal;
// q and -q are the same rotation. kEpsilon here would let half a degree pass.
inline bool Approximately(const Quat& a, const Quat& b) {
  return std::fabs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

// Translation, rotation, scale matrix.
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace math
}  // namespace eng
