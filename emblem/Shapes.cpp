/*
 * Measures signed distances to outlines and builds the point lists that they are measured against.
 * Outlines are closed implicitly, so builders do not repeat the first point at the end.
 */
#include "emblem/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace icon {

double DistanceToPolygon(const Polygon& polygon, Point p) {
  // A polygon without points skips the loop and returns this large value, so it counts as outside
  // everywhere.
  double nearest = 1e9;
  bool inside = false;
  // `j` trails `i` and starts at the last point, which includes the closing edge.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[j];
    const Point b = polygon[i];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double wx = p.x - a.x, wy = p.y - a.y;
    const double length2 = ex * ex + ey * ey;
    // The clamp keeps the nearest point on the edge itself; a zero-length edge is measured as a
    // point.
    const double along = length2 > 0 ? std::clamp((wx * ex + wy * ey) / length2, 0.0, 1.0) : 0.0;
    nearest = std::min(nearest, std::hypot(wx - ex * along, wy - ey * along));
    // Crossing test of a ray to the right of p: each edge that straddles p's height and lies to its right flips.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ex / ey) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

double DistanceToCircle(Point centre, double radius, Point p) {
  return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

Polygon MirroredAcrossCentre(const Polygon& half) {
  Polygon whole = half;
  for (auto it = half.rbegin(); it != half.rend(); ++it) {
    if (it->x != 0.5) whole.push_back({1.0 - it->x, it->y});  // points on the centre line are there once
  }
  return whole;
}

Polygon Star(Point centre, double outer, double inner, int points) {
  Polygon star;
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate: five points give ten corners, 36 degrees apart.
    const double angle = std::numbers::pi * i / points;
    const double radius = i % 2 == 0 ? outer : inner;
    star.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
  }
  return star;
}

void AppendCurve(Polygon& polygon, Point control, Point end, int steps) {
  // The polygon must not be empty. The start is copied because push_back may move the points.
  const Point start = polygon.back();
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps, u = 1 - t;
    polygon.push_back({u * u * start.x + 2 * u * t * control.x + t * t * end.x,
                       u * u * start.y + 2 * u * t * control.y + t * t * end.y});
  }
}

}  // namespace icon
