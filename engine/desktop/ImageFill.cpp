#include "engine/desktop/ImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng::desktop {
namespace {

void Box(float x0, float y0, float x1, float y1, std::vector<Vec2>& points) {
  for (const Vec2 p : {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)}) points.push_back(p);
}

// Where a ray from `centre` at `degrees` leaves the unit square.
Vec2 OnBorder(Vec2 centre, float degrees) {
  const Vec2 d(std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad));
  float t = 1e9f;
  // The nearest side ahead wins. The thresholds matter for rays along a side: from corner (0, 0)
  // at 90 degrees the cosine comes out as a tiny negative number, and dividing by it would give t
  // = 0 and collapse the point onto the corner.
  if (d.x > 1e-6f) t = std::min(t, (1 - centre.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - centre.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
  return centre + d * t;
}

// A fan about `centre` from `startDegrees` turning `sweepDegrees` (negative: clockwise), with
// the square's corners inside the sweep added so that the outline follows the border exactly.
void Sweep(Vec2 centre, float startDegrees, float sweepDegrees, std::vector<Vec2>& points) {
  std::array<float, 6> angles{0, std::fabs(sweepDegrees)};  // both ends and up to four corners
  size_t count = 2;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 d = corner - centre;
    if (glm::dot(d, d) < 1e-8f) continue;
    const float a = std::atan2(d.y, d.x) * math::kRad2Deg;
    // The corner's distance along the sweep from the start, 0..360.
    float along = sweepDegrees < 0 ? startDegrees - a : a - startDegrees;
    along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
    if (along > 0 && along < std::fabs(sweepDegrees)) angles[count++] = along;
  }
  // At most six values: sorted in place by insertion (std::sort's unrolled steps read as out of
  // bounds to the compiler's array checks).
  for (size_t i = 1; i < count; ++i) {
    for (size_t j = i; j > 0 && angles[j] < angles[j - 1]; --j) std::swap(angles[j], angles[j - 1]);
  }
  points.push_back(centre);
  const float sign = sweepDegrees < 0 ? -1.0f : 1.0f;
  for (size_t i = 0; i < count; ++i) points.push_back(OnBorder(centre, startDegrees + sign * angles[i]));
}

}  // namespace

std::vector<Vec2> FilledShape(Image::FillMethod method, int origin, bool clockwise, float amount) {
  std::vector<Vec2> points;
  FilledShape(method, origin, clockwise, amount, points);
  return points;
}

void FilledShape(Image::FillMethod method, int origin, bool clockwise, float amount, std::vector<Vec2>& points) {
  points.clear();
  const float f = math::Clamp01(amount);
  if (f <= 0) return;
  const float turn = clockwise ? -1.0f : 1.0f;
  switch (method) {
    case Image::FillMethod::Horizontal:
      return origin == 1 ? Box(1 - f, 0, 1, 1, points) : Box(0, 0, f, 1, points);
    case Image::FillMethod::Vertical:
      return origin == 1 ? Box(0, 1 - f, 1, 1, points) : Box(0, 0, 1, f, points);
    case Image::FillMethod::Radial90: {
      static const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const float inward[4] = {45, -45, -135, 135};
      const int o = math::Clamp(origin, 0, 3);
      if (f >= 1) return Box(0, 0, 1, 1, points);
      // Starts half a quarter turn to one side of the inward diagonal. Origin 0, clockwise, amount
      // 0.5: start 45 + 45 = 90, sweep -45, giving (0,0), (0,1), (1,1), half the square.
      return Sweep(corners[o], inward[o] - turn * 45, turn * 90 * f, points);
    }
    case Image::FillMethod::Radial180: {
      static const Vec2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static const float inward[4] = {90, 0, -90, 180};
      const int o = math::Clamp(origin, 0, 3);
      if (f >= 1) return Box(0, 0, 1, 1, points);
      return Sweep(edges[o], inward[o] - turn * 90, turn * 180 * f, points);
    }
    case Image::FillMethod::Radial360: {
      static const float starts[4] = {-90, 0, 90, 180};
      if (f >= 1) return Box(0, 0, 1, 1, points);
      // Origin 0, clockwise, amount 0.25: from -90 by -90 degrees, giving the centre, (0.5,0), the
      // corner (0,0) and (0,0.5), the bottom-left quarter.
      return Sweep(Vec2(0.5f), starts[math::Clamp(origin, 0, 3)], turn * 360 * f, points);
    }
  }
  Box(0, 0, 1, 1, points);
}

// Shoelace formula: the cross products of neighbouring points sum to twice the signed area, and
// the absolute value makes the winding irrelevant. Fewer than three points give 0.
float PolygonArea(const std::vector<Vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

}  // namespace eng::desktop
