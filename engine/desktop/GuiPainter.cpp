/*
 * Replays the GUI layer's commands into an ImGui draw list, scaling their pixel rectangles to
 * points. It takes two passes: CollectTexts registers the characters, and has to run before the
 * ImGui frame begins for new ones to show in it, then Draw paints. A world without a GUI layer
 * draws nothing.
 */
#include "engine/desktop/GuiPainter.h"

#include "engine/core/World.h"
#include "engine/desktop/ImGuiLayer.h"
#include "engine/ui/Gui.h"

namespace eng::desktop {

void GuiPainter::CollectTexts(World& world) const {
  const GuiLayer* layer = world.findSystem<GuiLayer>();
  if (!layer) return;
  for (const GuiCommand& c : layer->commands()) imgui_.RequireText(c.text);
}

void GuiPainter::Draw(World& world, ImDrawList& draw, float pointsPerPixel) {
  const GuiLayer* layer = world.findSystem<GuiLayer>();
  if (!layer) return;
  for (const GuiCommand& c : layer->commands()) {
    const ImVec2 min(c.rect.x * pointsPerPixel, c.rect.y * pointsPerPixel);
    const ImVec2 max((c.rect.x + c.rect.width) * pointsPerPixel, (c.rect.y + c.rect.height) * pointsPerPixel);
    TextStyle style;
    style.size = static_cast<float>(c.fontSize) * pointsPerPixel;
    // The font is picked by the size in pixels, not points, so text stays sharp on high-DPI
    // screens: size 20 at 0.5 points per pixel is laid out at 10 but drawn from the 36 face.
    style.font = imgui_.FontFor(static_cast<float>(c.fontSize));
    style.alignment = c.alignment;
    style.color = ToImColor(c.color);
    switch (c.kind) {
      case GuiCommand::Kind::Texture: {
        const GpuTexture texture = c.texture ? textures_.Get(c.texture) : textures_.Get(c.textureName);
        // A texture with id 0 is skipped and leaves no mark.
        if (texture.id) DrawQuad(draw, min, max, texture, UvFromBottomUpFractions(0, 0, 1, 1, texture), style.color);
        break;
      }
      case GuiCommand::Kind::Label:
        DrawTextBlock(draw, min, max, c.text, style);
        break;
      case GuiCommand::Kind::Button:
        // The classic immediate-mode button: a dark box with a light rim and a centred label.
        draw.AddRectFilled(min, max, IM_COL32(40, 40, 40, 220), 3.0f);
        draw.AddRect(min, max, IM_COL32(160, 160, 160, 255), 3.0f);
        // Replaces the alignment the command asked for; its colour and font still apply to the
        // label.
        style.alignment = TextAnchor::MiddleCenter;
        DrawTextBlock(draw, min, max, c.text, style);
        break;
    }
  }
}

}  // namespace eng::desktop
