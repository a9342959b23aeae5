#pragma once
// A weak reference to a scene object, a component or an interface a component implements.
// It reads as null once its target is destroyed, so "a destroyed object counts as no target"
// holds everywhere without bookkeeping. Single-threaded: check, then use within the same call.

#include <memory>
#include "engine/core/SourceLocation.h"
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Contract.h"
#include "engine/core/Object.h"

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : raw_(other.raw_), liveness_(other.liveness_) {}

  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  // The target, or nullptr if there is none or it has been destroyed.
  T* get() const { return (liveness_ && liveness_->alive) ? raw_ : nullptr; }
  // Member access and dereference need a live target: using a reference whose target is gone (or
  // was never set) is a programming error, and there is no object to hand back instead.
  T* operator->() const { return Live(); }
  T& operator*() const { return *Live(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  void Reset(T* target = nullptr) {
    raw_ = target;
    liveness_.reset();
    if (!target) return;
    const Object* object = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);  // interfaces implemented by a component
    }
    if (object) liveness_ = object->liveness();
    else raw_ = nullptr;  // not a scene object: we could not tell when it dies
  }

 private:
  template <class U>
  friend class Ref;

  T* Live() const {
    T* target = get();
    if (!target) [[unlikely]]
      DeadTarget();
    return target;
  }
  [[noreturn]] static void DeadTarget() {
    contract::BreachWithoutSafePath("Ref<" + contract::TypeName(typeid(T)) +
                                        "> used with no live target (destroyed, or never set): test it first "
                                        "(if (ref) ...) or keep the target alive",
                                    SourceLocation::current());
  }

  T* raw_ = nullptr;
  std::shared_ptr<Liveness> liveness_;
};

}  // namespace eng
