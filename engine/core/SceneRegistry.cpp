#include "engine/core/SceneRegistry.h"

namespace eng {

int SceneRegistry::Add(std::string name, SceneRecipe recipe) {
  const int existing = IndexOf(name);
  if (existing >= 0) {
    entries_[static_cast<size_t>(existing)].recipe = std::move(recipe);
    return existing;
  }
  entries_.push_back({std::move(name), std::move(recipe)});
  return count() - 1;
}

int SceneRegistry::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const SceneRegistry::Entry* SceneRegistry::At(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= count()) return nullptr;
  return &entries_[static_cast<size_t>(buildIndex)];
}

}  // namespace eng
