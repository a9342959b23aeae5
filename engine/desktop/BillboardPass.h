#pragma once
// Draws particles as soft camera-facing quads in one instanced draw, blended over the scene.

#include <string>
#include <vector>

#include "engine/desktop/GlProgram.h"
#include "engine/desktop/RenderList.h"
#include "engine/desktop/StreamBuffer.h"

namespace eng::desktop {

class BillboardPass {
 public:
  BillboardPass() = default;
  BillboardPass(const BillboardPass&) = delete;
  BillboardPass& operator=(const BillboardPass&) = delete;

  bool Init(std::string& error);
  void Draw(const RenderList& list, const CameraView& camera, RenderStats& stats);

 private:
  GlProgram program_;
  std::vector<const Billboard*> sorted_;  // this frame's particles, far ones first (kept between frames)
  StreamBuffer stream_;
  std::vector<Vec4> data_;  // centre and size, then colour, per billboard
};

}  // namespace eng::desktop
