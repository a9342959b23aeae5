#pragma once
// Named recipes that build a fresh object hierarchy: projectiles, debris, heroes, UI items...
// A recipe receives the new root object (already named after the template) and fills it.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class GameObject;
using TemplateRecipe = std::function<void(GameObject& root)>;

// A field that names a template ("a template object" set in the scene). Empty means none.
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !name.empty(); }
};

class TemplateRegistry {
 public:
  void Add(std::string name, TemplateRecipe recipe) { recipes_[std::move(name)] = std::move(recipe); }
  bool Has(std::string_view name) const { return recipes_.find(std::string(name)) != recipes_.end(); }
  const TemplateRecipe* Find(std::string_view name) const {
    auto it = recipes_.find(std::string(name));
    return it == recipes_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string, TemplateRecipe> recipes_;
};

}  // namespace eng
