/*
 * Measures a frame by walking its raw pixel bytes.
 */
#include "FrameImage.h"

#include <unordered_set>

namespace testing_desktop {

size_t FrameImage::distinctColours() const {
  std::unordered_set<uint32_t> seen;
  // Red, green and blue are packed into one key. Alpha is left out, so it can't make two colours
  // differ.
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) seen.insert(rgba[i] | rgba[i + 1] << 8 | rgba[i + 2] << 16);
  return seen.size();
}

// x1 and y1 are exclusive. Nothing clips the rectangle, so it must lie inside the frame.
double FrameImage::shareNear(int x0, int y0, int x1, int y1, const Rgb& colour, int tolerance) const {
  int hits = 0, total = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      ++total;
      hits += at(x, y).near(colour, tolerance) ? 1 : 0;
    }
  }
  // An empty rectangle gives 0 instead of dividing by zero.
  return total ? static_cast<double>(hits) / total : 0;
}

}  // namespace testing_desktop
