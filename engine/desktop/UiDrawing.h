#pragma once
// Drawing helpers for the UI painters on ImGui draw lists. Rectangles are in ImGui's display
// coordinates (origin top-left); UV rectangles follow the picture's rows (v = 0 the first row).

#include <imgui.h>

#include <string_view>
#include <vector>

#include "engine/desktop/TextureCache.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace eng::desktop {

ImU32 ToImColor(const Color& c);

struct UvRect {
  ImVec2 min{0, 0};
  ImVec2 max{1, 1};
};

// UVs of a part of a picture given bottom-up, in fractions (as sprite and raw-image rectangles are).
UvRect UvFromBottomUpFractions(float x, float y, float width, float height, const GpuTexture& texture);

// A solid or textured rectangle (texture id 0: solid).
void DrawQuad(ImDrawList& draw, ImVec2 min, ImVec2 max, const GpuTexture& texture, const UvRect& uv, ImU32 color);

// A nine-slice rectangle: the picture's outer quarter stays `borderPoints` wide on screen.
void DrawSliced(ImDrawList& draw, ImVec2 min, ImVec2 max, const GpuTexture& texture, const UvRect& uv,
                float borderPoints, ImU32 color);

// A convex polygon given in the rectangle's unit square (0,0 bottom-left), as a fan from its first
// point, with texture coordinates to match.
void DrawUnitPolygon(ImDrawList& draw, ImVec2 min, ImVec2 max, const std::vector<Vec2>& unitPoints,
                     const GpuTexture& texture, const UvRect& uv, ImU32 color);

// Turns the vertices drawn from `firstVertex` on about `pivot` (display points) by `rotation`, as
// a UI element's rotation about the screen's axis turns it and everything under it: positive
// angles about +z turn counterclockwise on the screen. Tilts out of the screen's plane are
// flattened onto it.
void RotateVertices(ImDrawList& draw, int firstVertex, ImVec2 pivot, const Quat& rotation);

struct TextStyle {
  ImFont* font = nullptr;
  float size = 14;           // display points
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool bold = false;
  bool wrap = true;          // break lines at the rectangle's width
  ImU32 color = IM_COL32_WHITE;
};

// Lays `text` out inside the rectangle (lines wrapped, then aligned) and draws it. Text larger
// than the rectangle overflows rather than vanishing.
void DrawTextBlock(ImDrawList& draw, ImVec2 min, ImVec2 max, std::string_view text, const TextStyle& style);

}  // namespace eng::desktop
