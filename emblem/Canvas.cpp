/*
 * Paints shapes in layers on a premultiplied pixel buffer, where each Fill blends over the result
 * of earlier ones, so call order decides what lies on top; At divides the alpha out again and
 * Rgba8 packs its results into bytes.
 */
#include "emblem/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace icon {

Canvas::Canvas(int size) : size_(size), premultiplied_(static_cast<size_t>(size) * size, Colour{0, 0, 0, 0}) {
  assert(size > 0 && "an icon needs at least one pixel");
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const Point centre{(x + 0.5) / size_, (y + 0.5) / size_};
      // Distance in pixels from the pixel's centre to the outline: half a pixel either way is the ramp.
      const double coverage = std::clamp(0.5 - shape(centre) * size_, 0.0, 1.0);
      if (coverage <= 0) continue;
      const Colour c = paint(centre);
      const double alpha = c.a * coverage;
      // The cast widens the index arithmetic before the multiplication.
      Colour& dst = premultiplied_[static_cast<size_t>(y) * size_ + x];
      dst.r = c.r * alpha + dst.r * (1 - alpha);
      dst.g = c.g * alpha + dst.g * (1 - alpha);
      dst.b = c.b * alpha + dst.b * (1 - alpha);
      dst.a = alpha + dst.a * (1 - alpha);
    }
  }
}

Colour Canvas::At(int x, int y) const {
  const Colour& p = premultiplied_[static_cast<size_t>(y) * size_ + x];
  // An untouched pixel has no colour to recover, and dividing by its zero alpha must be avoided.
  if (p.a <= 0) return {0, 0, 0, 0};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<uint8_t> Canvas::Rgba8() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(premultiplied_.size() * 4);
  const auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const Colour c = At(x, y);
      bytes.insert(bytes.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
  }
  return bytes;
}

}  // namespace icon
