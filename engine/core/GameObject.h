#pragma once
// A scene object: name, tag, layer, active flag, one transform and the components it owns.
// Objects are created by their scene (Scene::CreateObject) or from templates, never directly.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
class World;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string objectName);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  World& world() const;

  bool CompareTag(std::string_view t) const { return tag == t; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activates or deactivates the object; children follow through activeInHierarchy.
  void SetActive(bool value);

  // ---- components ----
  // Adds a component. Outside scene or template building, an active object's new component is
  // woken (Awake, OnEnable) at once; its Start comes before its first update.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes an eng::Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    component.callbacks_ = CallbackMaskOf<T>();
    Attach(std::move(owned));
    return component;
  }

  // The first component of type T (a class or an interface), or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    CollectOwn<T>(out);
    return out;
  }
  // The same into a list the caller keeps (cleared first), so that code run every frame
  // allocates nothing once the list has grown.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    out.clear();
    CollectOwn<T>(out);
  }
  // Searches this object, then its descendants depth first. Inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_) {
      if (T* own = GetComponent<T>()) return own;
    }
    for (const Transform* child : transform_.children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  // Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      const GameObject& go = t->gameObject();
      if (!includeInactive && !go.activeInHierarchy_) continue;
      if (T* found = go.GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // ---- messages by name ----
  // Calls the handler named `message` on every component of this object (if it is active).
  // Returns whether any component answered.
  bool SendMessage(std::string_view message, MessageArg arg = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // The same, on this object and then each of its ancestors.
  bool SendMessageUpwards(std::string_view message, MessageArg arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  // The same, on this object and all of its descendants.
  bool BroadcastMessage(std::string_view message, MessageArg arg = {},
                        SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

  // Full path from the root, "Canvas/Panel/Button".
  std::string path() const;

 private:
  friend class Transform;
  friend class Scene;
  friend class World;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();
  void RefreshActiveInHierarchy();
  void RefreshChildren();  // after this object's own state changed
  bool Deliver(std::string_view message, const MessageArg& arg);
  template <class T>
  void CollectOwn(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    }
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) CollectOwn<T>(out);
    for (const Transform* child : transform_.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  Scene* scene_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
};

}  // namespace eng
