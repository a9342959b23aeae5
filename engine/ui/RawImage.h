#pragma once
// A texture drawn as it is, without a sprite: a video frame, a render texture, a downloaded
// picture.

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace eng {

class RawImage : public Graphic {
 public:
  std::string textureName;      // named content (a render texture, a content picture)
  TextureHandle texture;        // run-time pixels; wins over textureName when set
  Rect uvRect{0, 0, 1, 1};      // part of the texture shown, in texture fractions

  bool hasTexture() const { return texture || !textureName.empty(); }
};

}  // namespace eng
