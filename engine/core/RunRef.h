#pragma once
// A class-level weak reference that belongs to the current run: "the latest X created", read
// through a class's `runtime()`. It reads as null once its target is destroyed, and a new world
// starts without one, as every class-level field does (RunState.h).

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace eng {

// The run keeps one reference per (T, Tag): a second one of the same type needs a Tag of its own.
template <class T, class Tag = T>
class RunRef {
 public:
  T* get() const { return Slot().get(); }
  explicit operator bool() const { return get() != nullptr; }
  RunRef& operator=(T* target) {
    Slot() = target;
    return *this;
  }
  // Lets go of `target` only: a newer instance that took the place stays.
  void ForgetIf(const T* target) {
    if (Slot().get() == target) Slot() = nullptr;
  }

 private:
  struct Holder {
    Ref<T> value;
  };
  static Ref<T>& Slot() { return RunState::Current().Get<Holder>().value; }
};

}  // namespace eng
