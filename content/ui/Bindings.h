#pragma once
// Listeners a scene binds to its buttons. Each holds a weak reference to its target, so a press
// after the target is gone does nothing instead of reaching a destroyed object.

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content::ui {

// Calls `operation` on `target` while it lives.
template <class T>
std::function<void()> Call(const eng::Ref<T>& target, void (T::*operation)()) {
  return [target, operation] {
    if (T* t = target.get()) (t->*operation)();
  };
}
template <class T>
std::function<void()> Call(T& target, void (T::*operation)()) {
  return Call(eng::Ref<T>(target), operation);
}

// Shows or hides `object` while it lives.
inline std::function<void()> SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
  return [object, active] {
    if (eng::GameObject* o = object.get()) o->SetActive(active);
  };
}

// Runs `first`, then `second`.
inline std::function<void()> Then(std::function<void()> first, std::function<void()> second) {
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

}  // namespace content::ui
