#pragma once
// Turns mouse and touch input into UI pointer events: down, drag, up and click, each pointer
// tracked on its own (the mouse is pointer -1, a finger its finger id). It reads Input in its
// BeginFrame, after Input has taken this frame's device state; feeders may also call the
// Pointer* operations directly.
//
// A click goes to the receiver the pointer went down on when it is released over the same
// receiver. Drags and the release go to the receiver of the down, wherever the pointer is.

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class EventSystem : public WorldSystem {
 public:
  explicit EventSystem(World& world) : world_(world) {}
  static EventSystem& Of(World& world);
  int order() const override { return system_order::kUiEvents; }
  void BeginFrame(World& world) override;

  // Off: the pointer reaches no UI (tools, cut scenes). Default on.
  bool enabled = true;

  void PointerDown(int pointerId, Vec2 screenPoint);
  void PointerMove(int pointerId, Vec2 screenPoint);
  void PointerUp(int pointerId, Vec2 screenPoint);
  // True while the pointer is held after going down on the UI.
  bool IsPointerCaptured(int pointerId) const;

 private:
  struct Pointer {
    PointerEvent event;
    Ref<Component> downReceiver;
    Ref<Component> clickReceiver;
    Ref<Component> dragReceiver;
    Ref<Component> upReceiver;
    bool hitUI = false;
  };

  void PollMouse();
  void PollTouches();

  World& world_;
  std::map<int, Pointer> pointers_;
};

}  // namespace eng
