#pragma once
// Fills what the opaque meshes left of a camera's viewport with the sky gradient (the sun's
// uniforms are set for a sky shader that draws it).

#include <string>

#include "engine/desktop/GlProgram.h"
#include "engine/desktop/RenderList.h"

namespace eng::desktop {

class SkyPass {
 public:
  SkyPass() = default;
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;
  ~SkyPass();

  bool Init(std::string& error);
  void Draw(const SkySettings& sky, const Lighting& light, const CameraView& camera, RenderStats& stats);

 private:
  GlProgram program_;
  GLuint emptyVao_ = 0;  // core profile needs a bound vertex array even without attributes
};

}  // namespace eng::desktop
