/*
 * Paints a weapon's icon pixel by pixel into a byte buffer and wraps it as a named sprite. The
 * tile goes down first and the white silhouette second; the order matters because a later pixel
 * replaces an earlier one without blending. The finished buffer is then moved into a texture that
 * the sprite holds.
 */
#include "content/templates/weapons/WeaponIcons.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Texture.h"

namespace content::templates {
namespace {

// The tile adapts to this size, but the silhouettes use fixed coordinates drawn for 64 and would
// need redrawing for another.
constexpr int kSize = 64;

struct Canvas {
  // Starts as zeros, so pixels nobody paints stay fully transparent, such as those outside the
  // rounded corners.
  std::vector<uint8_t> rgba = std::vector<uint8_t>(kSize * kSize * 4, 0);
  void Put(int x, int y, eng::Color c) {
    // Clips here, so shapes may run over the edge without writing outside the buffer.
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    // Rows follow one another with four bytes per pixel: (10, 24) is at (24 * 64 + 10) * 4 = 6184.
    uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
    // Channels are expected from 0 to 1, as nothing clamps them; 1 becomes 255.
    p[0] = static_cast<uint8_t>(c.r * 255);
    p[1] = static_cast<uint8_t>(c.g * 255);
    p[2] = static_cast<uint8_t>(c.b * 255);
    p[3] = static_cast<uint8_t>(c.a * 255);
  }
  // x, y from the top-left, in pixels.
  void Rect(int x, int y, int w, int h, eng::Color c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) Put(i, j, c);
  }
  void Disc(int cx, int cy, int r, eng::Color c) {
    // Both ends are included, so a radius of 4 covers 9 pixels across.
    for (int j = cy - r; j <= cy + r; ++j)
      for (int i = cx - r; i <= cx + r; ++i)
        if ((i - cx) * (i - cx) + (j - cy) * (j - cy) <= r * r) Put(i, j, c);
  }
  void Tile(eng::Color c) {
    // The two crossing rectangles leave a 4 by 4 gap in each corner. Discs centred at 4 and 59
    // round those off, reaching exactly to pixels 0 and 63.
    Rect(4, 0, kSize - 8, kSize, c);
    Rect(0, 4, kSize, kSize - 8, c);
    for (int cx : {4, kSize - 5})
      for (int cy : {4, kSize - 5}) Disc(cx, cy, 4, c);
  }
};

void Silhouette(Canvas& canvas, game::weapons::WeaponType type) {
  const eng::Color w = eng::Color::White();
  using T = game::weapons::WeaponType;
  // A type without a case would leave the plain tile.
  switch (type) {
    case T::Standard:
      canvas.Rect(10, 24, 40, 8, w);
      canvas.Rect(16, 32, 8, 14, w);
      break;
    case T::WeaponMinigun:
      for (int row : {20, 29, 38}) canvas.Rect(10, row, 44, 5, w);
      canvas.Rect(8, 18, 6, 27, w);
      break;
    case T::WeaponMortar:
      // Thirty overlapping squares, each one pixel right and up from the last, make a slanted
      // barrel from (14, 44) to (43, 15).
      for (int k = 0; k < 30; ++k) canvas.Rect(14 + k, 44 - k, 8, 8, w);
      canvas.Rect(10, 50, 30, 5, w);
      break;
    case T::WeaponMiniRocket:
      for (int row : {20, 38}) {
        canvas.Rect(12, row, 32, 6, w);
        canvas.Disc(46, row + 3, 4, w);
      }
      break;
    case T::WeaponRocket:
      canvas.Rect(10, 27, 36, 10, w);
      canvas.Disc(47, 32, 6, w);
      canvas.Rect(8, 20, 6, 24, w);
      break;
    case T::WeaponBomb:
      canvas.Disc(32, 36, 14, w);
      canvas.Rect(28, 10, 8, 14, w);
      canvas.Rect(22, 8, 20, 5, w);
      break;
  }
}

}  // namespace

eng::Sprite WeaponIcon(const catalog::WeaponRow& row) {
  Canvas canvas;
  canvas.Tile(row.iconColor);
  Silhouette(canvas, row.type);
  auto texture = std::make_shared<eng::Texture>();
  texture->name = std::string("icon_") + row.name;
  texture->width = texture->height = kSize;
  texture->rgba = std::move(canvas.rgba);
  eng::Sprite sprite;
  sprite.name = texture->name;
  sprite.texture = texture;
  return sprite;
}

}  // namespace content::templates
