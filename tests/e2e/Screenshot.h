#pragma once
// What the windowed end-to-end runs share: the private virtual display they run on, and the
// screenshot a run leaves, read back as RGB pixels.

#include <string>
#include <vector>

namespace e2e {

// xvfb-run and its flags: a 1280 x 720 display of its own for each run.
extern const std::vector<std::string> kVirtualDisplay;

struct Screenshot {
  int width = 0, height = 0;     // 0 when the file could not be read
  std::vector<unsigned char> rgb;  // rows from the top, 3 bytes a pixel

  // Pixels inside the rectangle (top-left origin, end exclusive) for which `match` holds.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F match) const {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const unsigned char* p = &rgb[static_cast<size_t>((y * width + x) * 3)];
        n += match(p[0], p[1], p[2]) ? 1 : 0;
      }
    }
    return n;
  }
};

// The PNG at `path`; empty (width 0) when it is missing or unreadable.
Screenshot ReadScreenshot(const std::string& path);

}  // namespace e2e
