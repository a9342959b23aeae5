#pragma once
// A square RGBA picture that shapes are painted onto, one over the other, with edges smoothed over
// one pixel. Colours are straight (not premultiplied) values from 0 to 1 on the way in and out.

#include <cstdint>
#include <functional>
#include <vector>

#include "emblem/Shapes.h"

namespace icon {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

// Colour at a point in unit coordinates: lets a layer carry a gradient.
using Paint = std::function<Colour(Point)>;
// Signed distance in unit coordinates (negative inside), as the functions of Shapes.h give.
using Shape = std::function<double(Point)>;

class Canvas {
 public:
  explicit Canvas(int size);  // size in pixels, transparent

  // Paints `paint` over everything painted so far wherever `shape` is inside; a pixel on the
  // outline is covered by the share of it that lies inside.
  void Fill(const Shape& shape, const Paint& paint);

  int size() const { return size_; }
  Colour At(int x, int y) const;
  // Rows top to bottom, four bytes per pixel: what stb_image_write takes.
  std::vector<uint8_t> Rgba8() const;

 private:
  int size_;
  std::vector<Colour> premultiplied_;  // row-major; r, g, b already multiplied by a
};

}  // namespace icon
