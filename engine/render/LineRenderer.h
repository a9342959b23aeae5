#pragma once
// A strip of connected segments (laser rays, trails, route gizmos), drawn as a camera-facing
// ribbon whose width and colour blend from the first point to the last.

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;  // false: points are in this object's local space
  bool loop = false;          // also joins the last point to the first
  float startWidth = 1.0f;    // scene units
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows or shrinks the list; new points are at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (and logged).
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  const std::vector<Vec3>& positions() const { return positions_; }

  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(const Color& start, const Color& end) {
    startColor = start;
    endColor = end;
  }
  // Width at a fraction 0..1 along the line, multiplier included.
  float WidthAt(float t) const { return math::Lerp(startWidth, endWidth, t) * widthMultiplier; }
  // A point in world space, whatever `useWorldSpace` says.
  Vec3 WorldPosition(int index) const;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace eng
