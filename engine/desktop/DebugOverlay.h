#pragma once
// The developer's overlay (F3): frame rate and time, draw calls of the scene and the UI, and
// what the renderer is working with. Drawn last, over everything.

#include <string>

#include "engine/desktop/RenderList.h"

namespace eng::desktop {

struct OverlayFacts {
  double frameSeconds = 0;     // real time of the last frame
  RenderStats scene;           // the 3D passes
  RenderStats ui;              // the UI draw lists (of the previous frame: counted when rendered)
  int width = 0, height = 0;   // drawable pixels
  bool vsync = false;
  int targetFrameRate = -1;
  int glyphs = 0;
  int atlasWidth = 0, atlasHeight = 0;
  const char* renderer = "";   // GL_RENDERER (the runtime's own copy: read, not copied, every frame)
};

class DebugOverlay {
 public:
  bool visible() const { return visible_; }
  void Toggle() { visible_ = !visible_; }
  void SetVisible(bool on) { visible_ = on; }

  // Adds the overlay to ImGui's foreground draw list (inside an ImGui frame).
  void Draw(const OverlayFacts& facts);
  // The overlay's lines, so tools and tests can read what it shows.
  std::string Text(const OverlayFacts& facts) const;

 private:
  bool visible_ = false;
  double smoothedSeconds_ = 0;  // frame time, smoothed over about half a second
  double worstSeconds_ = 0;     // slowest frame of the last second
  double worstAge_ = 0;
};

}  // namespace eng::desktop
