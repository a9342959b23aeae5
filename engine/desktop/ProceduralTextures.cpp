#include "engine/desktop/ProceduralTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/math/Math.h"

namespace eng::desktop {
namespace {

constexpr int kSize = 64;

// Fills a kSize x kSize texture with white at the coverage `alpha(x, y)` gives, x and y in -1..1.
void Paint(Texture& out, std::string_view name, const std::function<float(float, float)>& alpha) {
  out.name = std::string(name);
  out.width = out.height = kSize;
  // Colour stays white even where alpha ends up 0, so filtering brings no dark fringe into the
  // edges.
  out.rgba.assign(static_cast<size_t>(kSize) * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Samples at texel centres: x = 0 gives -0.984 and x = 63 gives 0.984.
      const float u = (x + 0.5f) / kSize * 2 - 1;
      const float v = (y + 0.5f) / kSize * 2 - 1;
      out.rgba[(static_cast<size_t>(y) * kSize + x) * 4 + 3] =
          static_cast<uint8_t>(std::lround(math::Clamp01(alpha(u, v)) * 255));
    }
  }
  out.version = 1;
}

// Anti-aliased edge: 1 inside (negative distance), 0 outside, over about one texel.
float Edge(float distance) { return math::Clamp01(0.5f - distance * kSize / 2); }

// Clamping t makes the ends round. The two end points must differ, or this divides by zero.
float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float t = math::Clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

}  // namespace

bool MakeProceduralTexture(std::string_view name, Texture& out) {
  if (name == "UISprite" || name == "Background" || name == "InputFieldBackground" || name == "RoundedRect") {
    Paint(out, name, [](float u, float v) {
      const float r = 0.25f;
      const float qx = std::max(std::fabs(u) - (1 - r), 0.0f), qy = std::max(std::fabs(v) - (1 - r), 0.0f);
      return Edge(std::hypot(qx, qy) - r);
    });
  } else if (name == "Knob" || name == "Circle" || name == "Disc") {
    Paint(out, name, [](float u, float v) { return Edge(std::hypot(u, v) - 0.97f); });
  } else if (name == "Ring") {
    Paint(out, name, [](float u, float v) { return Edge(std::fabs(std::hypot(u, v) - 0.85f) - 0.1f); });
  } else if (name == "Crosshair") {
    Paint(out, name, [](float u, float v) {
      const float ring = std::fabs(std::hypot(u, v) - 0.55f) - 0.05f;
      const float ticks = std::min(std::min(DistanceToSegment(u, v, 0, 0.65f, 0, 1), DistanceToSegment(u, v, 0, -0.65f, 0, -1)),
                                   std::min(DistanceToSegment(u, v, 0.65f, 0, 1, 0), DistanceToSegment(u, v, -0.65f, 0, -1, 0))) -
                          0.05f;
      return Edge(std::min(ring, ticks));
    });
  } else if (name == "Glow" || name == "Default-Particle") {
    Paint(out, name, [](float u, float v) {
      const float d = 1 - std::hypot(u, v);
      return d > 0 ? d * d : 0.0f;
    });
  } else if (name == "Checkmark") {
    Paint(out, name, [](float u, float v) {
      // Rows run top to bottom, so the tick's low point has a positive v.
      return Edge(std::min(DistanceToSegment(u, v, -0.7f, 0.0f, -0.2f, 0.5f), DistanceToSegment(u, v, -0.2f, 0.5f, 0.75f, -0.6f)) - 0.12f);
    });
  } else if (name == "Padlock") {
    Paint(out, name, [](float u, float v) {
      // Rows run top to bottom: the shackle's arch is at negative v, the body below it.
      const float bx = std::max(std::fabs(u) - 0.52f, 0.0f), by = std::max(std::fabs(v - 0.42f) - 0.36f, 0.0f);
      const float body = std::hypot(bx, by) - 0.16f;
      const float arch = v < -0.12f ? std::fabs(std::hypot(u, v + 0.12f) - 0.42f) - 0.11f
                                    : std::min(DistanceToSegment(u, v, -0.42f, -0.12f, -0.42f, 0.1f),
                                               DistanceToSegment(u, v, 0.42f, -0.12f, 0.42f, 0.1f)) -
                                          0.11f;
      const float keyhole = std::min(std::hypot(u, v - 0.34f) - 0.11f, DistanceToSegment(u, v, 0, 0.34f, 0, 0.6f) - 0.05f);
      return std::max(Edge(body) * (1 - Edge(keyhole)), Edge(arch));
    });
  } else {
    return false;
  }
  return true;
}

}  // namespace eng::desktop
