/*
 * Holds a scene's objects, children included, in one flat owning list, and hands single objects
 * from one scene to another.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(world), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objectName, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
  // Refers to the heap object, not the list slot, so it stays valid when the list grows.
  GameObject& created = *objects_.back();
  if (parent) created.transform().SetParent(parent, false);
  return created;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (!o->transform().parent()) roots.push_back(o.get());
  }
  return roots;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  // The slot is already null; erasing it keeps the others in order.
  objects_.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  // Release leaves scene_ alone, so until here the object still names its old scene.
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

}  // namespace eng
