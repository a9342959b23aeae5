#pragma once
// The scenes of the build, in build order. Each is a recipe that fills an empty scene.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;
using SceneRecipe = std::function<void(Scene&)>;

class SceneRegistry {
 public:
  struct Entry {
    std::string name;
    SceneRecipe recipe;
  };

  // Appends a scene; its build index is its position. Re-adding a name replaces its recipe.
  int Add(std::string name, SceneRecipe recipe);
  // -1 when there is no such scene.
  int IndexOf(std::string_view name) const;
  const Entry* At(int buildIndex) const;
  int count() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace eng
