#pragma once
// A sprite: which part of which texture an image shows, and its pivot. A value, so images can
// be given one and compare them; an empty sprite (no texture) draws nothing.

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Texture.h"

namespace eng {

struct Sprite {
  std::string name;          // for tools and state reports
  std::string textureName;   // named content texture; empty when `texture` is set
  TextureHandle texture;     // pixels that arrived at run time; null for named content
  Rect rect;                 // pixels of the texture the sprite covers; empty means all of it
  Vec2 pivot{0.5f, 0.5f};    // fraction of the rect

  bool empty() const { return textureName.empty() && !texture; }
  explicit operator bool() const { return !empty(); }

  // A sprite of a named content texture, covering all of it.
  static Sprite Named(std::string textureName) {
    Sprite s;
    s.name = textureName;
    s.textureName = std::move(textureName);
    return s;
  }
  // A sprite covering the whole of a run-time texture, pivot as given.
  static Sprite FromTexture(TextureHandle texture, Vec2 pivot = {0.5f, 0.5f}) {
    Sprite s;
    if (!texture) return s;
    s.name = texture->name;
    s.rect = Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height));
    s.pivot = pivot;
    s.texture = std::move(texture);
    return s;
  }

  friend bool operator==(const Sprite& a, const Sprite& b) {
    return a.name == b.name && a.textureName == b.textureName && a.texture == b.texture && a.rect == b.rect &&
           a.pivot == b.pivot;
  }
};

}  // namespace eng
