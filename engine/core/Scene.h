#pragma once
// A loaded scene: it owns its game objects, in creation ("scene") order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class World;

class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  World& world() const { return world_; }

  // Creates an empty, active object (under `parent` if given, keeping a zero local pose).
  GameObject& CreateObject(std::string objectName, Transform* parent = nullptr);

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> rootObjects() const;
  size_t objectCount() const { return objects_.size(); }

 private:
  friend class World;
  friend class Transform;
  // Moves an object (not its children: the caller moves each) out of this scene.
  std::unique_ptr<GameObject> Release(GameObject& object);
  void Adopt(std::unique_ptr<GameObject> object);

  World& world_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace eng
