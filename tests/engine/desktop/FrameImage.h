#pragma once
// A read-back frame (RGBA rows from the top) with the few questions tests ask of it.

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

namespace testing_desktop {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool near(const Rgb& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

struct FrameImage {
  std::vector<uint8_t> rgba;
  int width = 0;
  int height = 0;

  // (x, y) from the top left.
  Rgb at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  // Number of distinct colours (a blank frame has one).
  size_t distinctColours() const;
  // Share (0..1) of the pixels in the rectangle that are within `tolerance` of `colour`.
  double shareNear(int x0, int y0, int x1, int y1, const Rgb& colour, int tolerance) const;
};

}  // namespace testing_desktop
