#pragma once
// Finding who receives a pointer event: the nearest enabled component implementing the handler
// interface, on the object that was hit or on one of its parents.

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace eng::ui_detail {

template <class Handler>
Component* FindReceiver(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    for (Handler* h : t->gameObject().GetComponents<Handler>()) {
      auto* component = dynamic_cast<Component*>(h);
      if (component && component->isActiveAndEnabled()) return component;
    }
  }
  return nullptr;
}

// A receiver "responds" unless it is a control that is not interactable now.
inline bool Responds(const Component& receiver) {
  const auto* control = dynamic_cast<const Selectable*>(&receiver);
  return !control || control->IsInteractable();
}

}  // namespace eng::ui_detail
