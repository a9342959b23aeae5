/*
 * Adds rectangles, nine-slices, polygon fans and laid-out text to an ImGui draw list, and can turn
 * vertices already in it. The shape helpers share one rule: a texture id of 0 means a plain fill,
 * anything else is sampled through a UvRect whose min belongs to the top-left corner on screen.
 * UvFromBottomUpFractions builds that rectangle, so the drawing code need not know which row a
 * texture stores first. RotateVertices works on the vertex buffer afterwards, so a caller notes
 * the buffer's size before drawing and passes it in.
 */
#include "engine/desktop/UiDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::desktop {
namespace {

ImTextureID TextureIdOf(const GpuTexture& texture, ImDrawList&) {
  // Solid shapes sample the font atlas's white pixel, like ImGui's own rectangles.
  return texture.id ? reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture.id)) : ImGui::GetIO().Fonts->TexID;
}

ImVec2 Lerp(ImVec2 a, ImVec2 b, float tx, float ty) { return {a.x + (b.x - a.x) * tx, a.y + (b.y - a.y) * ty}; }

}  // namespace

// Channels are clamped to 0..1 before scaling, so a value above 1 saturates instead of spilling
// into the neighbouring byte; 0.5 becomes lround(127.5) = 128.
ImU32 ToImColor(const Color& c) {
  const auto channel = [](float v) { return static_cast<int>(std::lround(math::Clamp01(v) * 255)); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// min takes the part's top edge and max its bottom edge. With y = 0 and height = 0.25 a bottom-up
// texture gives v from 0.25 to 0, so min.y exceeds max.y; otherwise v goes from 0.75 to 1.
UvRect UvFromBottomUpFractions(float x, float y, float width, float height, const GpuTexture& texture) {
  if (texture.bottomUp) return {{x, y + height}, {x + width, y}};
  return {{x, 1 - (y + height)}, {x + width, 1 - y}};
}

void RotateVertices(ImDrawList& draw, int firstVertex, ImVec2 pivot, const Quat& rotation) {
  // Everything up to the end of the buffer turns, so this has to run before anything unrelated is
  // added.
  for (int i = std::max(firstVertex, 0); i < draw.VtxBuffer.Size; ++i) {
    ImVec2& p = draw.VtxBuffer[i].pos;
    // Display points run down the screen; the rotation works with y up.
    const Vec3 turned = rotation * Vec3(p.x - pivot.x, pivot.y - p.y, 0);
    p = ImVec2(pivot.x + turned.x, pivot.y - turned.y);
  }
}

void DrawQuad(ImDrawList& draw, ImVec2 min, ImVec2 max, const GpuTexture& texture, const UvRect& uv, ImU32 color) {
  if (!texture.id) {
    draw.AddRectFilled(min, max, color);
    return;
  }
  draw.AddImage(TextureIdOf(texture, draw), min, max, uv.min, uv.max, color);
}

void DrawSliced(ImDrawList& draw, ImVec2 min, ImVec2 max, const GpuTexture& texture, const UvRect& uv,
                float borderPoints, ImU32 color) {
  if (!texture.id) {
    draw.AddRectFilled(min, max, color);
    return;
  }
  // The border takes at most half the box, so opposite borders meet instead of crossing: a box 20
  // points wide with a 16 point border gets bx = 10 and no middle column.
  const float bx = std::min(borderPoints, (max.x - min.x) / 2);
  const float by = std::min(borderPoints, (max.y - min.y) / 2);
  const float xs[4] = {min.x, min.x + bx, max.x - bx, max.x};
  const float ys[4] = {min.y, min.y + by, max.y - by, max.y};
  const float us[4] = {0, 0.25f, 0.75f, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Interpolating from uv.min to uv.max also works when v runs backwards, as it does for
      // bottom-up textures.
      const ImVec2 uv0 = Lerp(uv.min, uv.max, us[col], us[row]);
      const ImVec2 uv1 = Lerp(uv.min, uv.max, us[col + 1], us[row + 1]);
      // Skips cells without area, such as the middle column once the borders have met.
      if (xs[col + 1] > xs[col] && ys[row + 1] > ys[row]) {
        draw.AddImage(TextureIdOf(texture, draw), ImVec2(xs[col], ys[row]), ImVec2(xs[col + 1], ys[row + 1]), uv0, uv1, color);
      }
    }
  }
}

void DrawUnitPolygon(ImDrawList& draw, ImVec2 min, ImVec2 max, const std::vector<Vec2>& unitPoints,
                     const GpuTexture& texture, const UvRect& uv, ImU32 color) {
  const int n = static_cast<int>(unitPoints.size());
  if (n < 3) return;
  const bool textured = texture.id != 0;
  // The texture has to be current before PrimReserve, since changing it can start a new draw
  // command and the reserved indices must belong to that one.
  if (textured) draw.PushTextureID(TextureIdOf(texture, draw));
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  draw.PrimReserve((n - 2) * 3, n);
  // Read after PrimReserve, which may restart the vertex numbering when indices are 16 bits wide,
  // and before PrimWriteVtx, which advances the counter.
  const auto idx = static_cast<ImDrawIdx>(draw._VtxCurrentIdx);
  for (const Vec2& p : unitPoints) {
    const ImVec2 pos(min.x + (max.x - min.x) * p.x, max.y - (max.y - min.y) * p.y);
    const ImVec2 texel = textured ? Lerp(uv.min, uv.max, p.x, 1 - p.y) : white;
    draw.PrimWriteVtx(pos, texel, color);
  }
  // n points make n - 2 triangles around the first: five points give (0,1,2), (0,2,3) and (0,3,4),
  // the nine indices reserved above.
  for (int i = 1; i + 1 < n; ++i) {
    draw.PrimWriteIdx(idx);
    draw.PrimWriteIdx(static_cast<ImDrawIdx>(idx + i));
    draw.PrimWriteIdx(static_cast<ImDrawIdx>(idx + i + 1));
  }
  if (textured) draw.PopTextureID();
}

void DrawTextBlock(ImDrawList& draw, ImVec2 min, ImVec2 max, std::string_view text, const TextStyle& style) {
  if (!style.font || text.empty() || style.size <= 0) return;
  const float width = max.x - min.x;
  const float scale = style.size / style.font->FontSize;
  struct Line {
    const char* begin;
    const char* end;
    float width;
  };
  // Kept between calls: the UI is drawn on one thread, and a steady frame allocates nothing.
  static std::vector<Line> lines;
  // The entries point into the caller's text, so those of an earlier call must not be read again.
  lines.clear();
  const char* s = text.data();
  const char* const end = s + text.size();
  for (;;) {
    const char* lineEnd = std::find(s, end, '\n');
    const char* cursor = s;
    // The body runs at least once, so an empty line, including the one after a final newline,
    // still gets an entry and takes up height.
    do {
      const char* cut = lineEnd;
      if (style.wrap && width > 0) cut = style.font->CalcWordWrapPositionA(scale, cursor, lineEnd, width);
      if (cut == cursor && cursor < lineEnd) ++cut;  // always progress, even on a too-narrow box
      const float w = style.font->CalcTextSizeA(style.size, 1e9f, 0, cursor, cut).x;
      lines.push_back({cursor, cut, w});
      cursor = cut;
      while (cursor < lineEnd && *cursor == ' ') ++cursor;  // a wrapped line starts at a word
    } while (cursor < lineEnd);
    if (lineEnd == end) break;
    s = lineEnd + 1;
  }
  const float lineHeight = style.size * style.lineSpacing;
  const float total = lineHeight * static_cast<float>(lines.size());
  const int a = static_cast<int>(style.alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  // total may exceed the box: middle text then overflows equally at top and bottom, lower text
  // only at the top.
  float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - total) / 2 : max.y - total;
  for (const Line& line : lines) {
    const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - line.width) / 2 : max.x - line.width;
    const ImVec2 at(std::round(x), std::round(y));
    draw.AddText(style.font, style.size, at, style.color, line.begin, line.end);
    // Bold is the same text drawn again a little to the right, by size / 24 but at least one
    // point: 2 points at size 48.
    if (style.bold) draw.AddText(style.font, style.size, ImVec2(at.x + std::max(1.0f, style.size / 24), at.y), style.color, line.begin, line.end);
    y += lineHeight;
  }
}

}  // namespace eng::desktop
