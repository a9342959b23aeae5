#pragma once
// Surface description of a renderer: a shader name, a main colour and texture, and named float
// and colour properties ("_BurnLevel", "_Visibility", "_DamageColor", ...) that shaders read.
//
// Materials are plain values shared through std::shared_ptr: a template's renderers point at one
// shared material; Renderer::material() gives an object its own copy (see Renderer.h). Reading a
// property the material does not have logs one warning per name and returns 0 / clear black.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/render/SurfaceDetail.h"

namespace eng {

class Material {
 public:
  // The property that `color()` reads and writes.
  static constexpr std::string_view kColor = "_Color";

  explicit Material(std::string materialName = "Default-Material", std::string shaderName = "Standard");

  std::string name;
  std::string shader;
  std::string mainTexture;            // texture name in content; empty = none
  Vec2 mainTextureOffset{0.0f};       // in texture widths (scrolling tracks)
  Vec2 mainTextureScale{1.0f};
  int renderQueue = 2000;             // 3000 and above draw after opaque objects (transparent)
  SurfaceDetail detail = SurfaceDetail::None;  // procedural detail painted over the colour

  Color color() const { return GetColor(kColor); }
  void SetColor(const Color& c) { SetColor(kColor, c); }

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetColor(std::string_view property, const Color& value);
  Color GetColor(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

  // A copy named "<name> (Instance)" that changes independently of this one.
  std::shared_ptr<Material> Clone() const;

 private:
  void WarnMissing(std::string_view property) const;

  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace eng
