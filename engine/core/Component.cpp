#include "engine/core/Component.h"

#include "engine/core/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const Time& Component::time() const { return world().time(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::Answer(MessageHandler handler) {
  if (!contract::Holds(gameObject_ == nullptr, [&] {
        return "OnMessage(\"" + handler.name +
               "\") on a component already added to an object: declare every message a component answers in its constructor";
      })) {
    return;
  }
  messageHandlers_.push_back(std::move(handler));
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The new flag is kept even when nothing is woken now; RefreshActiveInHierarchy hands the
  // components to the world once the object becomes active.
  if (destroyRequested_ || !gameObject_->activeInHierarchy()) return;
  if (!value) world().Sleep(*this);
  else if (world().building()) world().QueueWake(*this);
  else world().Wake(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!gameObject_->activeInHierarchy()) {
    // As engines do: an inactive object cannot run sequences.
    return 0;
  }
  return world().routines().Start(this, std::move(routine), time());
}
RoutineId Component::StartSequence(SteppedSequence& sequence) {
  if (!gameObject_->activeInHierarchy()) return 0;  // as for coroutines
  return world().routines().Start(this, sequence, time());
}
void Component::StopCoroutine(RoutineId id) { world().routines().Stop(id); }
void Component::StopAllCoroutines() { world().routines().StopAll(this); }
bool Component::IsRunning(RoutineId id) const { return world().routines().IsRunning(id); }

void Component::Invoke(std::string key, std::function<void()> call, float delay) {
  // The rate of -1 stands where InvokeRepeating passes its interval; neither call tests for an
  // active object.
  world().routines().Invoke(this, std::move(key), std::move(call), delay, -1.0f, time());
}
void Component::InvokeRepeating(std::string key, std::function<void()> call, float delay, float rate) {
  world().routines().Invoke(this, std::move(key), std::move(call), delay, rate, time());
}
void Component::CancelInvoke(const std::string& key) { world().routines().CancelInvoke(this, key); }
bool Component::IsInvoking(const std::string& key) const { return world().routines().IsInvoking(this, key); }

void Component::SendMessage(std::string_view message, MessageArg arg, SendMessageOptions options) const {
  gameObject_->SendMessage(message, std::move(arg), options);
}

}  // namespace eng
