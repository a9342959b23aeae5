#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

GameObject::~GameObject() = default;

World& GameObject::world() const { return scene_->world(); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  world().OnComponentAttached(c);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& w = world();
  if (now) {
    for (size_t i = 0; i < components_.size(); ++i) {
      if (w.building()) w.QueueWake(*components_[i]);
      else w.Wake(*components_[i]);
    }
  } else {
    w.OnObjectDeactivated(*this);
  }
  RefreshChildren();
}

void GameObject::RefreshChildren() {
  // The callbacks woken here may re-parent, add or destroy children while we walk them, and a
  // copy of the list would cost an allocation per switch. Refreshing is idempotent (a child
  // already in step returns at once, one that joins refreshes itself on joining), so whenever the
  // list moves under us the walk starts again from the top.
  const std::vector<Transform*>& children = transform_.children();
  for (size_t i = 0; i < children.size();) {
    Transform* child = children[i];
    const size_t count = children.size();
    child->gameObject().RefreshActiveInHierarchy();
    const bool moved = children.size() != count || children[i] != child;
    i = moved ? 0 : i + 1;
  }
}

bool GameObject::Deliver(std::string_view message, const MessageArg& arg) {
  bool answered = false;
  // Index loop: a handler may add components. A component's handlers are all declared in its
  // constructor, so each is called in place (a copy would allocate on every message).
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyRequested_ && c->isDestroyed()) continue;
    for (size_t h = 0; h < c->messageHandlers_.size(); ++h) {
      const MessageHandler& handler = c->messageHandlers_[h];
      if (handler.name != message) continue;
      answered = true;
      if (!handler.call(arg)) {
        Log::Error("Message \"" + std::string(message) + "\" to \"" + name + "\" has an argument of the wrong type");
      }
    }
  }
  return answered;
}

bool GameObject::SendMessage(std::string_view message, MessageArg arg, SendMessageOptions options) {
  const bool answered = activeInHierarchy_ && Deliver(message, arg);
  if (!answered && options == SendMessageOptions::RequireReceiver) {
    Log::Error("SendMessage " + std::string(message) + " has no receiver!");
  }
  return answered;
}

bool GameObject::SendMessageUpwards(std::string_view message, MessageArg arg, SendMessageOptions options) {
  bool answered = false;
  for (Transform* t = &transform_; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    if (go.activeInHierarchy_ && go.Deliver(message, arg)) answered = true;
  }
  if (!answered && options == SendMessageOptions::RequireReceiver) {
    Log::Error("SendMessage " + std::string(message) + " has no receiver!");
  }
  return answered;
}

bool GameObject::BroadcastMessage(std::string_view message, MessageArg arg, SendMessageOptions options) {
  bool answered = false;
  std::function<void(GameObject&)> visit = [&](GameObject& go) {
    if (!go.activeInHierarchy_) return;
    if (go.Deliver(message, arg)) answered = true;
    const std::vector<Transform*> children = go.transform_.children();
    for (Transform* child : children) visit(child->gameObject());
  };
  visit(*this);
  if (!answered && options == SendMessageOptions::RequireReceiver) {
    Log::Error("BroadcastMessage " + std::string(message) + " has no receiver!");
  }
  return answered;
}

std::string GameObject::path() const {
  std::string out = name;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) out = t->gameObject().name + "/" + out;
  return out;
}

}  // namespace eng
