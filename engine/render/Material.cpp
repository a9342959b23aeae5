/*
 * Keeps float and colour properties in two separate maps keyed by name. Setters add or overwrite;
 * getters fall back to zero or clear and pass through WarnMissing, which remembers the names it
 * has already reported.
 */
#include "engine/render/Material.h"

#include "engine/services/Log.h"

namespace eng {

Material::Material(std::string materialName, std::string shaderName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {
  // Gives every new material a main colour, so color() finds one before anything is set.
  colors_.emplace(std::string(kColor), Color::White());
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  // Overwriting reuses the existing key; a string is built only when the name is new.
  if (it != floats_.end()) it->second = value;
  else floats_.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  if (it != floats_.end()) return it->second;
  WarnMissing(property);
  return 0.0f;
}

void Material::SetColor(std::string_view property, const Color& value) {
  auto it = colors_.find(property);
  if (it != colors_.end()) it->second = value;
  else colors_.emplace(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  if (it != colors_.end()) return it->second;
  WarnMissing(property);
  return Color::Clear();
}

bool Material::HasProperty(std::string_view property) const {
  // True for either kind, so GetFloat can still miss on a name that holds a colour. Asking never
  // logs.
  return floats_.contains(property) || colors_.contains(property);
}

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  copy->name = name + " (Instance)";
  // The copy reports its own missing names afresh.
  copy->warned_.clear();
  return copy;
}

void Material::WarnMissing(std::string_view property) const {
  // Effects read their properties every frame; one line per name is enough to find the content gap.
  if (!warned_.emplace(property).second) return;
  Log::Warning("Material '" + name + "' has no property '" + std::string(property) + "'; using 0");
}

}  // namespace eng
