#pragma once
// Immediate-mode screen drawing for OnGUI: crosshairs, lock-on marks, debug labels.
//
// Coordinates are screen pixels with the origin at the TOP-left (y grows downwards), as such
// GUIs use; note that the rest of the UI and Input use bottom-left. Each call records a command
// into the current world's GuiLayer; the list is cleared at the start of every frame, so after a
// frame it holds exactly what that frame's OnGUI drew. A renderer reads it in AfterGui; headless,
// it is only recorded (tests read it).

#include <string>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"

namespace eng {

class World;

struct GuiCommand {
  enum class Kind { Texture, Label, Button };
  Kind kind = Kind::Label;
  Rect rect;                 // pixels, origin top-left
  std::string text;          // labels and buttons, UTF-8
  std::string textureName;   // named content texture
  TextureHandle texture;     // or run-time pixels
  Color color;               // tint (GuiLayer::color at the time of the call)
  int fontSize = 14;         // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
};

class GuiLayer : public WorldSystem {
 public:
  explicit GuiLayer(World& world) : world_(world) {}
  static GuiLayer& Of(World& world);
  int order() const override { return system_order::kGui; }
  void BeginFrame(World& world) override;

  // Style for the calls that follow; it persists across frames, as such GUIs do.
  Color color = Color::White();
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;

  void Add(GuiCommand command);
  const std::vector<GuiCommand>& commands() const { return commands_; }
  // True when the mouse was pressed and released over `rect` (top-left pixels) this frame.
  bool Clicked(const Rect& rect) const;

 private:
  World& world_;
  std::vector<GuiCommand> commands_;
  bool released_ = false;
  Vec2 pressPoint_{-1, -1};    // top-left pixels of the last press
  Vec2 releasePoint_{-1, -1};
};

namespace Gui {
// Each draws into World::Current(); without a world they do nothing.
void DrawTexture(const Rect& rect, const std::string& textureName);
void DrawTexture(const Rect& rect, const TextureHandle& texture);
void Label(const Rect& rect, const std::string& text);
// Draws a button; true in the frame the player clicks it.
bool Button(const Rect& rect, const std::string& text);
}  // namespace Gui

}  // namespace eng
