#pragma once
// Draws the UI model (engine/ui) with ImGui draw lists: every screen-space canvas, lowest sorting
// order first, each element after its parent and its earlier siblings (later ones on top);
// images with their sprites and fills, raw images, texts, and buttons tinted by their state
// (hovered, pressed, not interactable) as players expect of a control. An element turned about
// the screen's axis (its transform's local rotation) is drawn turned about its pivot, with
// everything under it; a canvas's own rotation is not (a world canvas faces the screen).
//
// World-space canvases (bars over enemies) are drawn first, under the screen's UI, far ones
// first, facing the screen where the main camera sees them.

#include <utility>
#include <vector>

#include "engine/desktop/UiDrawing.h"
#include "engine/desktop/UiLayout.h"

namespace eng {
class Canvas;
class Selectable;
class World;
class GameObject;
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace eng

namespace eng::desktop {

class ImGuiLayer;

class UiPainter {
 public:
  UiPainter(ImGuiLayer& imgui, TextureCache& textures) : imgui_(imgui), textures_(textures) {}

  // Asks the font atlas for every character the visible texts use (before the ImGui frame).
  void CollectTexts(World& world) const;
  // Draws into `draw`; `pointsPerPixel` turns drawable pixels into ImGui display points.
  void Draw(World& world, ImDrawList& draw, float pointsPerPixel);

 private:
  void DrawWorldCanvases(World& world, ImDrawList& draw);
  void DrawTree(const GameObject& object, const ScreenFrame& frame, ImDrawList& draw, bool turns = true);
  // Turns what `object` and its children drew from `firstVertex` on by the object's rotation.
  void TurnDrawn(const GameObject& object, const ScreenFrame& frame, ImDrawList& draw, int firstVertex) const;
  void DrawImage(const Image& image, const ScreenFrame& frame, ImDrawList& draw);
  void DrawRawImage(const RawImage& image, const ScreenFrame& frame, ImDrawList& draw);
  void DrawText(const Text& text, const ScreenFrame& frame, ImDrawList& draw);
  void ComputeControlTints(World& world);
  Color ColorOf(const Graphic& graphic) const;
  // A screen rectangle (pixels, bottom-left origin) in display points, top-left origin.
  void ToDisplay(const Rect& pixels, ImVec2& min, ImVec2& max) const;

  // The canvases of one render mode, in drawing order, into canvases_.
  void PickCanvases(World& world, int renderMode);

  ImGuiLayer& imgui_;
  TextureCache& textures_;
  // Lists filled every frame and kept, so that a steady frame allocates nothing once they have grown.
  std::vector<std::pair<const Graphic*, Color>> tints_;  // this frame's control states (few: only tinted ones)
  mutable std::vector<Text*> texts_;
  mutable std::vector<Text*> ownTexts_;
  std::vector<Canvas*> allCanvases_;
  std::vector<Canvas*> ownCanvases_;
  std::vector<const Canvas*> canvases_;
  std::vector<std::pair<float, const Canvas*>> placed_;
  std::vector<Selectable*> controls_;
  std::vector<Selectable*> ownControls_;
  std::vector<Graphic*> graphics_;
  std::vector<Vec2> fillShape_;  // the filled image being drawn; kept for its capacity
  float screenHeight_ = 0;    // pixels
  float pointsPerPixel_ = 1;
};

}  // namespace eng::desktop
