/*
 * Collects one frame's draw commands and answers button clicks from the mouse state read at its
 * start. BeginFrame empties the list and notes press and release points; the Gui functions then
 * append to the current world's layer, or do nothing when there is no world.
 */
#include "engine/ui/Gui.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

GuiLayer& GuiLayer::Of(World& world) { return world.system<GuiLayer>(); }

void GuiLayer::BeginFrame(World& world) {
  commands_.clear();
  released_ = false;
  const Input* input = world.findSystem<Input>();
  if (!input) return;
  const float height = static_cast<float>(world.app().screenHeight);
  const Vec2 mouse = input->mousePosition();
  // Flips y to count from the top: on a screen 720 high, mouse y 700 becomes 20.
  const Vec2 topLeft{mouse.x, height - mouse.y};
  // Kept across frames, since the release may come many frames later, while released_ lasts for
  // one frame only.
  if (input->GetMouseButtonDown(0)) pressPoint_ = topLeft;
  if (input->GetMouseButtonUp(0)) {
    released_ = true;
    releasePoint_ = topLeft;
  }
}

void GuiLayer::Add(GuiCommand command) {
  // Stamps the layer's current style on the command, so a later style change affects only commands
  // added after it.
  command.color = color;
  command.fontSize = fontSize;
  command.alignment = alignment;
  commands_.push_back(std::move(command));
}

bool GuiLayer::Clicked(const Rect& rect) const {
  return released_ && rect.Contains(pressPoint_) && rect.Contains(releasePoint_);
}

namespace Gui {

namespace {
GuiLayer* Layer() {
  World* world = World::Current();
  return world ? &GuiLayer::Of(*world) : nullptr;
}
}  // namespace

void DrawTexture(const Rect& rect, const std::string& textureName) {
  if (GuiLayer* layer = Layer()) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Texture;
    c.rect = rect;
    c.textureName = textureName;
    layer->Add(std::move(c));
  }
}

void DrawTexture(const Rect& rect, const TextureHandle& texture) {
  if (GuiLayer* layer = Layer()) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Texture;
    c.rect = rect;
    c.texture = texture;
    if (texture) c.textureName = texture->name;
    layer->Add(std::move(c));
  }
}

void Label(const Rect& rect, const std::string& text) {
  if (GuiLayer* layer = Layer()) {
    GuiCommand c;
    c.kind = GuiCommand::Kind::Label;
    c.rect = rect;
    c.text = text;
    layer->Add(std::move(c));
  }
}

bool Button(const Rect& rect, const std::string& text) {
  GuiLayer* layer = Layer();
  if (!layer) return false;
  GuiCommand c;
  c.kind = GuiCommand::Kind::Button;
  c.rect = rect;
  c.text = text;
  layer->Add(std::move(c));
  return layer->Clicked(rect);
}

}  // namespace Gui

}  // namespace eng
