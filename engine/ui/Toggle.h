#pragma once
// An on/off switch: a click flips it (when interactable) and calls onValueChanged with the new
// state. The check mark graphic, when given, is shown only while on.

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // the check mark; may be empty
  UIBoolEvent onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // Flips it as a click would; false when it does not respond.
  bool Press();

  void OnPointerClick(const PointerEvent&) override { Press(); }

 private:
  void Set(bool on, bool notify);
  bool isOn_ = true;
};

}  // namespace eng
