#pragma once
// Draws line renderers as camera-facing ribbons, all in one draw (core profile GL has no wide
// lines, so the ribbons are built on the CPU).

#include <string>
#include <vector>

#include "engine/desktop/GlProgram.h"
#include "engine/desktop/RenderList.h"
#include "engine/desktop/StreamBuffer.h"

namespace eng::desktop {

struct LineVertex {
  Vec3 position;
  Vec4 color;
};

// The ribbon triangles (a list) of `strip` as seen from `eye`. Fewer than two points: none.
void BuildRibbon(const LineStrip& strip, const Vec3& eye, std::vector<LineVertex>& out);

class LinePass {
 public:
  LinePass() = default;
  LinePass(const LinePass&) = delete;
  LinePass& operator=(const LinePass&) = delete;

  bool Init(std::string& error);
  void Draw(const RenderList& list, const CameraView& camera, RenderStats& stats);

 private:
  GlProgram program_;
  StreamBuffer stream_;
  std::vector<LineVertex> vertices_;
};

}  // namespace eng::desktop
