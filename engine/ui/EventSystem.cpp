/*
 * Turns the frame's mouse and touch state into down, move and up calls per pointer, and those into
 * calls on UI components. PointerDown raycasts and stores the receivers in pointers_; PointerMove
 * and PointerUp work from that record and ignore a pointer that has none. PointerUp raycasts a
 * second time to decide whether the press was a click.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerReceivers.h"
#include "engine/ui/UIRaycaster.h"

namespace eng {

using ui_detail::FindReceiver;

EventSystem& EventSystem::Of(World& world) { return world.system<EventSystem>(); }

void EventSystem::BeginFrame(World&) {
  if (!enabled) return;
  PollMouse();
  PollTouches();
  // On-screen buttons pressed just now belong to this frame, not the next.
  if (Input* input = world_.findSystem<Input>()) input->RefreshButtons();
}

void EventSystem::PollMouse() {
  const Input* input = world_.findSystem<Input>();
  if (!input) return;
  const Vec2 p = input->mousePosition();
  const bool down = input->GetMouseButtonDown(0);
  const bool up = input->GetMouseButtonUp(0);
  const bool held = input->GetMouseButton(0);
  // With both edges in one frame, a button that is still held must have gone up first. In the
  // other case the calls below run down before up, so a click shorter than a frame still gives
  // both.
  if (down && up && held) {  // released and pressed again within one frame
    PointerUp(-1, p);
    PointerDown(-1, p);
    return;
  }
  if (down) PointerDown(-1, p);
  if (held) PointerMove(-1, p);
  if (up) PointerUp(-1, p);
}

void EventSystem::PollTouches() {
  const Input* input = world_.findSystem<Input>();
  if (!input) return;
  for (const Touch& t : input->touches()) {
    switch (t.phase) {
      case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: PointerMove(t.fingerId, t.position); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: PointerUp(t.fingerId, t.position); break;
    }
  }
}

void EventSystem::PointerDown(int pointerId, Vec2 screenPoint) {
  // A repeated down first ends the earlier press, so its receiver still gets a release.
  if (pointers_.count(pointerId)) PointerUp(pointerId, screenPoint);
  Pointer& pointer = pointers_[pointerId];
  pointer.event = PointerEvent{pointerId, screenPoint, Vec2(0), screenPoint};
  GameObject* top = UIRaycaster::Raycast(world_, screenPoint);
  pointer.hitUI = top != nullptr;
  // The record stays even when no UI was hit; its hitUI of false keeps IsPointerCaptured false.
  if (!top) return;
  // Each kind of handler is looked up separately, so the press and the drag may go to different
  // components.
  pointer.downReceiver = FindReceiver<IPointerDownHandler>(top);
  pointer.upReceiver = FindReceiver<IPointerUpHandler>(top);
  pointer.clickReceiver = FindReceiver<IPointerClickHandler>(top);
  pointer.dragReceiver = FindReceiver<IDragHandler>(top);
  if (Component* c = pointer.downReceiver.get()) dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(pointer.event);
}

void EventSystem::PointerMove(int pointerId, Vec2 screenPoint) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer& pointer = it->second;
  // A held mouse or resting finger gets here every frame; without movement no drag is sent.
  if (screenPoint == pointer.event.position) return;
  pointer.event.delta = screenPoint - pointer.event.position;
  pointer.event.position = screenPoint;
  if (Component* c = pointer.dragReceiver.get()) dynamic_cast<IDragHandler*>(c)->OnDrag(pointer.event);
}

void EventSystem::PointerUp(int pointerId, Vec2 screenPoint) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  Pointer pointer = std::move(it->second);
  pointers_.erase(it);  // before the calls: a receiver may press again
  pointer.event.delta = screenPoint - pointer.event.position;
  pointer.event.position = screenPoint;
  if (Component* c = pointer.upReceiver.get()) dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(pointer.event);
  Component* click = pointer.clickReceiver.get();
  if (!click) return;
  GameObject* top = UIRaycaster::Raycast(world_, screenPoint);
  // Compares receivers, not the objects hit, so pressing on a button's label and releasing on its
  // image still clicks.
  if (top && FindReceiver<IPointerClickHandler>(top) == click) {
    dynamic_cast<IPointerClickHandler*>(click)->OnPointerClick(pointer.event);
  }
}

bool EventSystem::IsPointerCaptured(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.hitUI;
}

}  // namespace eng
