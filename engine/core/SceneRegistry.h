#pragma once
// The scenes of the build, in build order. Each is a recipe that fills an empty scene: a plain
// function, or a recipe in parts (SceneBuild.h) that an asynchronous load spreads over frames.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneBuild.h"

namespace eng {

class Scene;
using SceneRecipe = std::function<void(Scene&)>;
using ScenePartsRecipe = std::function<SceneBuild(Scene&)>;

class SceneRegistry {
 public:
  struct Entry {
    std::string name;
    ScenePartsRecipe build;  // a plain recipe is kept as a build of one part

    // Starts building `scene`; the returned build runs the recipe's parts.
    SceneBuild Begin(Scene& scene) const { return build ? build(scene) : SceneBuild(); }
  };

  // Appends a scene; its build index is its position. Re-adding a name replaces its recipe.
  int Add(std::string name, SceneRecipe recipe);
  // The same for a recipe in parts.
  int AddInParts(std::string name, ScenePartsRecipe recipe);
  // -1 when there is no such scene.
  int IndexOf(std::string_view name) const;
  const Entry* At(int buildIndex) const;
  int count() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace eng
