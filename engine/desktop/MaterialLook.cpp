/*
 * Converts a material's colours and floats into the SurfaceLook that drawing uses, starting from
 * the look's defaults and overwriting what the material sets.
 */
#include "engine/desktop/MaterialLook.h"

#include "engine/render/Material.h"

namespace eng::desktop {
namespace {

Vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

float FloatOr(const Material& m, std::string_view name, float fallback) {
  auto it = m.floats().find(name);
  return it != m.floats().end() ? it->second : fallback;
}

}  // namespace

SurfaceLook LookOf(const Material* material) {
  SurfaceLook look;
  if (!material) return look;
  if (auto it = material->colors().find(Material::kColor); it != material->colors().end()) look.color = ToVec4(it->second);
  // Scales the alpha set just above, so the order matters: alpha 0.8 at visibility 0.5 gives 0.4.
  look.color.a *= math::Clamp01(FloatOr(*material, "_Visibility", 1));
  if (auto it = material->colors().find("_DamageColor"); it != material->colors().end()) look.tint = ToVec4(it->second);
  look.darken = math::Clamp01(FloatOr(*material, "_BurnLevel", 0));
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  const bool unlit = material->shader.rfind("Unlit", 0) == 0;
  look.emission = unlit ? 1.0f : math::Clamp01(FloatOr(*material, "_Emission", 0));
  look.detail = material->detail;
  if (!material->mainTexture.empty()) {
    look.patterned = true;
    look.patternOffset = material->mainTextureOffset;
    look.patternScale = material->mainTextureScale;
  }
  return look;
}

}  // namespace eng::desktop
