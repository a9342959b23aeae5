#pragma once
// Base of every script component. A component belongs to one game object, which owns it.
//
// Override the engine callbacks you need, in the public section (see World.h for their order);
// only components that override a callback are dispatched for it:
//   Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnGUI, OnDisable, OnDestroy,
//   OnCollisionEnter/Stay/Exit, OnTriggerEnter/Stay/Exit.
// Public fields are the values "set in the scene"; give them defaults in their initialisers.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
struct Time;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  const Time& time() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // ---- engine callbacks ----
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // ---- timed sequences and repeating calls ----
  RoutineId StartCoroutine(Routine routine);
  // A sequence stepped without a coroutine frame (see SteppedSequence); stopped as a coroutine is.
  RoutineId StartSequence(SteppedSequence& sequence);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  bool IsRunning(RoutineId id) const;
  // Calls `call` after `delay` seconds of scaled time.
  void Invoke(std::string key, std::function<void()> call, float delay);
  // Calls `call` after `delay`, then every `rate` seconds of scaled time, until cancelled.
  void InvokeRepeating(std::string key, std::function<void()> call, float delay, float rate);
  void CancelInvoke(const std::string& key = "");
  bool IsInvoking(const std::string& key = "") const;

  // ---- messages ----
  // The handlers this component answers; see Message.h.
  const std::vector<MessageHandler>& messageHandlers() const { return messageHandlers_; }
  // Shortcuts to the own object's messages.
  void SendMessage(std::string_view message, MessageArg arg = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

  CallbackMask callbacks() const { return callbacks_; }
  bool Overrides(Callback c) const { return (callbacks_ & Bit(c)) != 0; }

 protected:
  Component() = default;

  template <class C>
  void OnMessage(std::string message, void (C::*handler)()) {
    C* self = static_cast<C*>(this);
    Answer({std::move(message), [self, handler](const MessageArg&) {
              (self->*handler)();
              return true;
            }});
  }
  template <class C, class A>
  void OnMessage(std::string message, void (C::*handler)(A)) {
    using Arg = std::remove_cvref_t<A>;
    C* self = static_cast<C*>(this);
    Answer({std::move(message), [self, handler](const MessageArg& arg) {
              Arg value{};
              if (!detail::ConvertMessageArg(arg, value)) return false;
              (self->*handler)(value);
              return true;
            }});
  }
  // Handlers written as lambdas (for content and tests).
  void OnMessage(std::string message, std::function<void(const MessageArg&)> handler) {
    Answer({std::move(message), [h = std::move(handler)](const MessageArg& arg) {
              h(arg);
              return true;
            }});
  }

 private:
  // Deliveries call the handlers in place, so they are all declared before the component joins
  // its object (in the constructor): one added later could move the list under a running call.
  void Answer(MessageHandler handler);

  friend class GameObject;
  friend class World;
  template <class T>
  friend constexpr CallbackMask CallbackMaskOf();

  GameObject* gameObject_ = nullptr;
  CallbackMask callbacks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // between OnEnable and OnDisable
  bool destroyRequested_ = false;
  std::array<int32_t, kFrameCallbackCount> frameSlots_{-1, -1, -1, -1};
  std::vector<MessageHandler> messageHandlers_;
};

template <class T>
constexpr CallbackMask CallbackMaskOf() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
  CallbackMask m = 0;
  if (ENG_OVERRIDES(T, Awake, void())) m |= Bit(Callback::Awake);
  if (ENG_OVERRIDES(T, OnEnable, void())) m |= Bit(Callback::OnEnable);
  if (ENG_OVERRIDES(T, Start, void())) m |= Bit(Callback::Start);
  if (ENG_OVERRIDES(T, FixedUpdate, void())) m |= Bit(Callback::FixedUpdate);
  if (ENG_OVERRIDES(T, Update, void())) m |= Bit(Callback::Update);
  if (ENG_OVERRIDES(T, LateUpdate, void())) m |= Bit(Callback::LateUpdate);
  if (ENG_OVERRIDES(T, OnGUI, void())) m |= Bit(Callback::OnGUI);
  if (ENG_OVERRIDES(T, OnDisable, void())) m |= Bit(Callback::OnDisable);
  if (ENG_OVERRIDES(T, OnDestroy, void())) m |= Bit(Callback::OnDestroy);
  if (ENG_OVERRIDES(T, OnCollisionEnter, void(const Collision&))) m |= Bit(Callback::OnCollisionEnter);
  if (ENG_OVERRIDES(T, OnCollisionStay, void(const Collision&))) m |= Bit(Callback::OnCollisionStay);
  if (ENG_OVERRIDES(T, OnCollisionExit, void(const Collision&))) m |= Bit(Callback::OnCollisionExit);
  if (ENG_OVERRIDES(T, OnTriggerEnter, void(Collider&))) m |= Bit(Callback::OnTriggerEnter);
  if (ENG_OVERRIDES(T, OnTriggerStay, void(Collider&))) m |= Bit(Callback::OnTriggerStay);
  if (ENG_OVERRIDES(T, OnTriggerExit, void(Collider&))) m |= Bit(Callback::OnTriggerExit);
  return m;
}

}  // namespace eng
