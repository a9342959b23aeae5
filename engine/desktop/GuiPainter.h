#pragma once
// Draws this frame's immediate-mode GUI commands (engine/ui/Gui.h: crosshairs, lock-on marks,
// labels, buttons), in the order OnGUI issued them, over the canvases.

#include "engine/desktop/UiDrawing.h"

namespace eng {
class World;
}

namespace eng::desktop {

class ImGuiLayer;

class GuiPainter {
 public:
  GuiPainter(ImGuiLayer& imgui, TextureCache& textures) : imgui_(imgui), textures_(textures) {}

  void CollectTexts(World& world) const;
  void Draw(World& world, ImDrawList& draw, float pointsPerPixel);

 private:
  ImGuiLayer& imgui_;
  TextureCache& textures_;
};

}  // namespace eng::desktop
