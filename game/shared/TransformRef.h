#pragma once
// A weak reference to a transform (a field "set in the scene" of transform type): it reads as null
// once the transform's object is destroyed.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class TransformRef {
 public:
  TransformRef() = default;
  TransformRef(std::nullptr_t) {}
  TransformRef(eng::Transform* t) : object_(t ? &t->gameObject() : nullptr) {}
  TransformRef(eng::Transform& t) : object_(&t.gameObject()) {}

  eng::Transform* get() const {
    eng::GameObject* o = object_.get();
    return o ? &o->transform() : nullptr;
  }
  eng::Transform* operator->() const { return get(); }
  eng::Transform& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  eng::Ref<eng::GameObject> object_;
};

}  // namespace game
