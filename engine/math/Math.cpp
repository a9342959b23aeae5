#include "engine/math/Math.h"

namespace eng::math {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float originalTarget = target;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the original target.
  if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
    result = originalTarget;
    velocity = deltaTime > 0.0f ? (result - originalTarget) / deltaTime : 0.0f;
  }
  return result;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  // The same spring as the scalar one, but maxSpeed limits the speed, not each axis (per axis, a
  // diagonal move would run up to 1.7 times faster).
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vec3 clampedTarget = current - change;
  const Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vec3 result = clampedTarget + (change + temp) * decay;
  // Never overshoot the original target.
  if (Dot(target - current, result - target) > 0.0f) {
    result = target;
    velocity = Vec3(0.0f);
  }
  return result;
}

float Angle(const Vec3& from, const Vec3& to) {
  const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < 1e-15f) return 0.0f;
  const float cosine = Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float unsignedAngle = Angle(from, to);
  return Dot(axis, Cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vec3 SlerpUnclamped(const Vec3& a, const Vec3& b, float t) {
  const float la = Magnitude(a), lb = Magnitude(b);
  if (la < kEpsilon || lb < kEpsilon) return LerpUnclamped(a, b, t);
  const Vec3 na = a / la, nb = b / lb;
  const float omega = std::acos(Clamp(Dot(na, nb), -1.0f, 1.0f));
  const float length = LerpUnclamped(la, lb, t);
  if (omega < 1e-6f) return Normalized(LerpUnclamped(na, nb, t)) * length;
  Vec3 axis = Cross(na, nb);
  if (SqrMagnitude(axis) < 1e-12f) {  // opposite directions: turn about any perpendicular axis
    axis = Cross(na, std::fabs(na.x) < 0.9f ? kRight : kUp);
  }
  const Quat turn = glm::angleAxis(omega * t, glm::normalize(axis));
  return turn * na * length;
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxMagnitudeDelta) {
  const float lc = Magnitude(current), lt = Magnitude(target);
  if (lc < kEpsilon || lt < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
  const float angle = Angle(current, target) * kDeg2Rad;
  const float length = MoveTowards(lc, lt, maxMagnitudeDelta);
  if (angle < 1e-6f) return target / lt * length;
  const float t = std::min(1.0f, maxRadians / angle);
  return Normalized(SlerpUnclamped(current / lc, target / lt, t)) * length;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 n = Normalized(axis);
  if (n == Vec3(0.0f)) return kIdentity;
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat Euler(float x, float y, float z) {
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

static float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0.0f;  // fmod can leave 359.99998 for tiny negatives
  return d;
}

Vec3 EulerAngles(const Quat& q) {
  // R = Ry * Rx * Rz; with m[col][row]: R12 = -sin(x), R02 = sin(y)cos(x), R22 = cos(y)cos(x),
  // R10 = cos(x)sin(z), R11 = cos(x)cos(z).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
  // asin loses about 0.02 degrees next to +-90 in floats; the cosine from the other two entries of
  // the row keeps the pitch exact there.
  const float cosX = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
  const float x = std::atan2(sinX, cosX);
  float y, z;
  // Below this cosine the yaw and roll entries are rounding noise: treat it as looking straight up
  // or down, where roll folds into yaw. Either error stays under about 0.03 degrees.
  constexpr float kGimbalCosine = 5e-4f;
  if (cosX < kGimbalCosine) {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  } else {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 f = Normalized(forward);
  if (f == Vec3(0.0f)) return kIdentity;
  Vec3 right = Cross(up, f);
  if (SqrMagnitude(right) < 1e-12f) {
    // Up is parallel to forward: pick the rotation that carries +z onto forward directly.
    return FromToRotation(kForward, f);
  }
  right = glm::normalize(right);
  const Vec3 trueUp = Cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  if (a == Vec3(0.0f) || b == Vec3(0.0f)) return kIdentity;
  const float d = Dot(a, b);
  if (d > 1.0f - 1e-6f) return kIdentity;
  if (d < -1.0f + 1e-6f) {
    Vec3 axis = Cross(a, kRight);
    if (SqrMagnitude(axis) < 1e-6f) axis = Cross(a, kUp);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  return glm::angleAxis(std::acos(d), glm::normalize(Cross(a, b)));
}

float Angle(const Quat& a, const Quat& b) {
  const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  Quat target = b;
  float cosine = glm::dot(a, b);
  if (cosine < 0.0f) {  // take the short way round
    target = -b;
    cosine = -cosine;
  }
  if (cosine > 1.0f - 1e-6f) return glm::normalize(a + (target - a) * t);
  const float angle = std::acos(cosine);
  const float s = std::sin(angle);
  return glm::normalize(a * (std::sin((1.0f - t) * angle) / s) + target * (std::sin(t * angle) / s));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  const Quat target = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(a * (1.0f - t) + target * t);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

}  // namespace eng::math
