#pragma once
// A button: a click over it (or Press from the automation script) calls its onClick listeners
// when it is interactable. A click on a button that is not interactable is swallowed, it does
// not reach what lies underneath.

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent onClick;

  // Clicks the button as the player would; false (and nothing called) when it does not respond.
  bool Press();

  void OnPointerClick(const PointerEvent&) override { Press(); }
};

}  // namespace eng
