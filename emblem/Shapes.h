#pragma once
// The emblem's geometry: polygons and circles in unit coordinates (x right, y down, the icon is the
// square [0,1] x [0,1]), measured by signed distance so that any icon size gets smooth edges.

#include <vector>

namespace icon {

struct Point {
  double x = 0;
  double y = 0;
};

using Polygon = std::vector<Point>;

// Signed distance from `p` to the polygon's outline: negative inside, positive outside (even-odd rule).
double DistanceToPolygon(const Polygon& polygon, Point p);
double DistanceToCircle(Point centre, double radius, Point p);

// The outline `half` followed by its mirror image about the vertical line x = 0.5, in reverse order,
// so that a left half drawn from the top centre to the bottom centre becomes a whole symmetric outline.
Polygon MirroredAcrossCentre(const Polygon& half);
// A star with `points` tips on radius `outer` and notches on radius `inner`, one tip straight up.
Polygon Star(Point centre, double outer, double inner, int points);
// Appends the quadratic Bezier from the polygon's last point through `control` to `end`, in `steps`
// straight pieces.
void AppendCurve(Polygon& polygon, Point control, Point end, int steps);

}  // namespace icon
