#include "emblem/Emblem.h"

#include <algorithm>

namespace icon {
namespace {

// Shield outline, left half from the top centre down to the tip; the right half is its mirror.
Polygon Shield() {
  Polygon half{{0.50, 0.05}};
  AppendCurve(half, {0.30, 0.12}, {0.09, 0.12}, 8);  // the top edge sags towards the corners
  half.push_back({0.09, 0.46});
  AppendCurve(half, {0.11, 0.78}, {0.50, 0.96}, 12);  // the flank bellies out down to the tip
  return MirroredAcrossCentre(half);
}

// Left wing, raised and swept out from the shoulder, its trailing edge cut into four feathers.
Polygon LeftWing() {
  return {{0.47, 0.47}, {0.36, 0.40}, {0.24, 0.31}, {0.14, 0.21}, {0.16, 0.31}, {0.20, 0.33},
          {0.19, 0.40}, {0.25, 0.41}, {0.25, 0.48}, {0.31, 0.48}, {0.33, 0.55}, {0.40, 0.54}, {0.47, 0.60}};
}

Polygon Mirrored(const Polygon& polygon) {
  Polygon mirrored;
  for (const Point& p : polygon) mirrored.push_back({1.0 - p.x, p.y});
  return mirrored;
}

// Body and tail: narrow at the neck, a fan of three feathers at the bottom.
Polygon Body() {
  return {{0.46, 0.44}, {0.54, 0.44}, {0.56, 0.62}, {0.59, 0.76}, {0.545, 0.73}, {0.50, 0.78},
          {0.455, 0.73}, {0.41, 0.76}, {0.44, 0.62}};
}

// The beak, looking to the eagle's right (the viewer's left).
Polygon Beak() { return {{0.47, 0.385}, {0.405, 0.41}, {0.47, 0.435}}; }

Colour Mix(Colour top, Colour bottom, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
          top.a + (bottom.a - top.a) * t};
}

Paint VerticalGradient(Colour top, Colour bottom) {
  return [=](Point p) { return Mix(top, bottom, p.y); };
}

Paint Solid(Colour colour) {
  return [=](Point) { return colour; };
}

constexpr Colour kGoldLight{0.98, 0.80, 0.30};
constexpr Colour kGoldDark{0.78, 0.52, 0.08};
constexpr Colour kBlueLight{0.22, 0.50, 0.90};
constexpr Colour kBlueDark{0.05, 0.16, 0.42};
constexpr Colour kWhite{0.97, 0.98, 1.00};
constexpr Colour kShadow{0.0, 0.0, 0.0, 0.35};

// Width of the gold rim and the wings' shadow offset, in unit coordinates.
constexpr double kRim = 0.05;
constexpr double kShadowOffset = 0.015;

}  // namespace

Canvas DrawEmblem(int size) {
  Canvas canvas(size);
  const Polygon shield = Shield();
  const Polygon leftWing = LeftWing(), rightWing = Mirrored(leftWing), body = Body(), beak = Beak();
  const Polygon star = Star({0.50, 0.215}, 0.085, 0.036, 5);
  const Point head{0.50, 0.41};
  const double headRadius = 0.048;

  const auto eagle = [&](Point p) {
    return std::min({DistanceToPolygon(leftWing, p), DistanceToPolygon(rightWing, p), DistanceToPolygon(body, p),
                     DistanceToCircle(head, headRadius, p)});
  };
  const auto shifted = [](auto shape, double d) { return [=](Point p) { return shape({p.x - d, p.y - d}); }; };

  canvas.Fill([&](Point p) { return DistanceToPolygon(shield, p); }, VerticalGradient(kGoldLight, kGoldDark));
  canvas.Fill([&](Point p) { return DistanceToPolygon(shield, p) + kRim; }, VerticalGradient(kBlueLight, kBlueDark));
  canvas.Fill(shifted(eagle, kShadowOffset), Solid(kShadow));
  canvas.Fill(eagle, Solid(kWhite));
  canvas.Fill([&](Point p) { return DistanceToPolygon(beak, p); }, Solid(kGoldLight));
  canvas.Fill(shifted([&](Point p) { return DistanceToPolygon(star, p); }, kShadowOffset), Solid(kShadow));
  canvas.Fill([&](Point p) { return DistanceToPolygon(star, p); }, VerticalGradient(kGoldLight, kGoldDark));
  return canvas;
}

}  // namespace icon
