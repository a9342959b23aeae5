#pragma once
// Which engine callbacks a component type overrides, worked out at compile time, so that the
// frame only dispatches to components that have something to do.

#include <cstdint>
#include <type_traits>

namespace eng {

enum class Callback : uint8_t {
  Awake,
  OnEnable,
  Start,
  FixedUpdate,
  Update,
  LateUpdate,
  OnGUI,
  OnDisable,
  OnDestroy,
  OnCollisionEnter,
  OnCollisionStay,
  OnCollisionExit,
  OnTriggerEnter,
  OnTriggerStay,
  OnTriggerExit,
  Count
};

// The callbacks dispatched from per-frame lists (the others are called directly).
inline constexpr Callback kFrameCallbacks[] = {Callback::FixedUpdate, Callback::Update, Callback::LateUpdate,
                                               Callback::OnGUI};
inline constexpr int kFrameCallbackCount = 4;

constexpr int FrameSlot(Callback c) {
  switch (c) {
    case Callback::FixedUpdate: return 0;
    case Callback::Update: return 1;
    case Callback::LateUpdate: return 2;
    case Callback::OnGUI: return 3;
    default: return -1;
  }
}

using CallbackMask = uint32_t;
constexpr CallbackMask Bit(Callback c) { return CallbackMask{1} << static_cast<unsigned>(c); }

class Component;

// A type overrides a callback when taking the member's address no longer names Component's own.
// Overrides must be public for this to see them.
template <class F>
using ComponentMember = F Component::*;
#define ENG_OVERRIDES(T, name, sig) (!std::is_same_v<decltype(&T::name), ::eng::ComponentMember<sig>>)

template <class T>
constexpr CallbackMask CallbackMaskOf();

}  // namespace eng
