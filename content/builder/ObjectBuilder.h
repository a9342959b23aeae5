#pragma once
// A small fluent builder, so that a scene or template recipe reads like a description:
//
//   Build(scene, "Hero").Tag("Player").At({0, 1, 0})
//       .With<Health>([](Health& h) { h.maxHP = 200; })
//       .Child("MountPoint", [](ObjectBuilder& mount) { mount.At({0, 2, 0}); });
//
// Positions and rotations given to At/Euler are local to the parent (world for roots). A model is
// built of mesh parts: `MeshChild("Hull", eng::Mesh::Sphere(1.6f), hull, {0, 1, 0})`.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {
struct Mesh;
class Material;
}  // namespace eng

namespace content {

class ObjectBuilder {
 public:
  explicit ObjectBuilder(eng::GameObject& object) : object_(object) {}

  eng::GameObject& object() const { return object_; }
  operator eng::GameObject&() const { return object_; }

  ObjectBuilder& Tag(std::string tag) {
    object_.tag = std::move(tag);
    return *this;
  }
  ObjectBuilder& Layer(int layer) {
    object_.layer = layer;
    return *this;
  }
  ObjectBuilder& Active(bool active) {
    object_.SetActive(active);
    return *this;
  }
  ObjectBuilder& At(const eng::Vec3& localPosition) {
    object_.transform().SetLocalPosition(localPosition);
    return *this;
  }
  ObjectBuilder& Euler(const eng::Vec3& localEulerDegrees) {
    object_.transform().SetLocalEulerAngles(localEulerDegrees);
    return *this;
  }
  ObjectBuilder& Scale(const eng::Vec3& localScale) {
    object_.transform().SetLocalScale(localScale);
    return *this;
  }
  ObjectBuilder& Scale(float uniform) { return Scale(eng::Vec3(uniform)); }

  // Adds a component and lets `configure` set its scene values.
  template <class T>
  ObjectBuilder& With(const std::function<void(T&)>& configure = {}) {
    T& component = object_.AddComponent<T>();
    if (configure) configure(component);
    return *this;
  }
  template <class T, class F>
  ObjectBuilder& With(F&& configure) {
    T& component = object_.AddComponent<T>();
    configure(component);
    return *this;
  }
  // Adds a component and hands it back, for recipes that wire components together.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return object_.AddComponent<T>(std::forward<Args>(args)...);
  }

  // Draws `mesh` on this object in `look` (a material the model's parts share).
  ObjectBuilder& Mesh(eng::Mesh mesh, const std::shared_ptr<eng::Material>& look);
  // A child that is one part of a model: `mesh` drawn in `look`, placed and turned in its parent.
  ObjectBuilder& MeshChild(std::string name, eng::Mesh mesh, const std::shared_ptr<eng::Material>& look,
                           const eng::Vec3& at, const eng::Vec3& euler);
  ObjectBuilder& MeshChild(std::string name, eng::Mesh mesh, const std::shared_ptr<eng::Material>& look,
                           const eng::Vec3& at);

  // Creates a child and lets `describe` build it.
  template <class F>
  ObjectBuilder& Child(std::string name, F&& describe) {
    ObjectBuilder child(object_.scene().CreateObject(std::move(name), &object_.transform()));
    describe(child);
    return *this;
  }
  // Creates a child and returns its builder.
  ObjectBuilder Child(std::string name) {
    return ObjectBuilder(object_.scene().CreateObject(std::move(name), &object_.transform()));
  }

 private:
  eng::GameObject& object_;
};

// A new root object in `scene`.
inline ObjectBuilder Build(eng::Scene& scene, std::string name) { return ObjectBuilder(scene.CreateObject(std::move(name))); }
// A new child of `parent`.
inline ObjectBuilder Build(eng::GameObject& parent, std::string name) {
  return ObjectBuilder(parent.scene().CreateObject(std::move(name), &parent.transform()));
}

}  // namespace content
