/*
 * Keeps running frame timings and prints them with the caller's render counts in a box at the top
 * left. Draw updates the timings that Text reads, so Text alone never advances them.
 */
#include "engine/desktop/DebugOverlay.h"

#include <imgui.h>

#include <cstdio>

namespace eng::desktop {

std::string DebugOverlay::Text(const OverlayFacts& f) const {
  // Until a Draw has stored a smoothed time, the raw frame time stands in.
  const double ms = (smoothedSeconds_ > 0 ? smoothedSeconds_ : f.frameSeconds) * 1000.0;
  char buffer[512];
  std::snprintf(buffer, sizeof buffer,
                "%.0f fps   frame %.2f ms (worst %.2f ms)\n"
                "draw calls %d   scene %d, UI %d\n"
                "instances %d   triangles %d\n"
                "screen %dx%d   vsync %s   target %d fps\n"
                "glyphs %d   atlas %dx%d\n"
                "%s",
                ms > 0 ? 1000.0 / ms : 0.0, ms, worstSeconds_ * 1000.0, f.scene.drawCalls + f.ui.drawCalls,
                f.scene.drawCalls, f.ui.drawCalls, f.scene.instances, f.scene.triangles + f.ui.triangles, f.width,
                f.height, f.vsync ? "on" : "off", f.targetFrameRate, f.glyphs, f.atlasWidth, f.atlasHeight,
                f.renderer);
  return buffer;
}

// Timings are updated even while hidden, so the figures are current when the overlay is switched
// on.
void DebugOverlay::Draw(const OverlayFacts& facts) {
  const double dt = facts.frameSeconds;
  // Each frame moves the average 5% of the way: from 16 ms, one 36 ms frame gives 17 ms.
  smoothedSeconds_ = smoothedSeconds_ <= 0 ? dt : smoothedSeconds_ + (dt - smoothedSeconds_) * 0.05;
  worstAge_ += dt;
  if (dt > worstSeconds_ || worstAge_ > 1.0) {
    worstSeconds_ = dt;
    worstAge_ = 0;
  }
  if (!visible_) return;
  const std::string text = Text(facts);
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  ImFont* font = ImGui::GetFont();
  const float size = 18.0f;
  const ImVec2 origin(8, 8);
  const ImVec2 extent = font->CalcTextSizeA(size, 10000.0f, 0.0f, text.c_str());
  draw->AddRectFilled(origin, ImVec2(origin.x + extent.x + 16, origin.y + extent.y + 12), IM_COL32(0, 0, 0, 170), 4.0f);
  draw->AddText(font, size, ImVec2(origin.x + 8, origin.y + 6), IM_COL32(150, 255, 150, 255), text.c_str());
}

}  // namespace eng::desktop
