#include "engine/core/SceneRegistry.h"

namespace eng {

namespace {
// A plain recipe as a build of one part. The recipe is taken by value: the coroutine keeps its
// own copy, so replacing the registry entry during a load cannot pull it away.
SceneBuild WholeRecipe(SceneRecipe recipe, Scene& scene) {
  if (recipe) recipe(scene);
  co_return;
}
}  // namespace

int SceneRegistry::Add(std::string name, SceneRecipe recipe) {
  return AddInParts(std::move(name), [recipe = std::move(recipe)](Scene& scene) { return WholeRecipe(recipe, scene); });
}

int SceneRegistry::AddInParts(std::string name, ScenePartsRecipe recipe) {
  const int existing = IndexOf(name);
  if (existing >= 0) {
    entries_[static_cast<size_t>(existing)].build = std::move(recipe);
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
