#pragma once
// The part of a Filled image that its fill amount shows, as a convex polygon in the image's unit
// square (0,0 bottom-left .. 1,1 top-right). Drawn as a triangle fan from the first point.
//
// Origins, as layouts set them:
//   Horizontal  0 left, 1 right            Vertical   0 bottom, 1 top
//   Radial90    0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the corner it turns about)
//   Radial180   0 bottom, 1 left, 2 top, 3 right (the edge whose middle it turns about)
//   Radial360   0 bottom, 1 right, 2 top, 3 left (where the sweep starts, about the centre)

#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Image.h"

namespace eng::desktop {

// Empty when nothing shows (amount 0). Writes into `points` (cleared first) so that a painter
// drawing gauges every frame keeps one list and its capacity (at most 7 points).
void FilledShape(Image::FillMethod method, int origin, bool clockwise, float amount, std::vector<Vec2>& points);
std::vector<Vec2> FilledShape(Image::FillMethod method, int origin, bool clockwise, float amount);

// Area of a convex polygon (for tests and tools).
float PolygonArea(const std::vector<Vec2>& points);

}  // namespace eng::desktop
