/*
 * Flips or sets the switch; setting the state it already has changes nothing and calls no
 * listener.
 */
#include "engine/ui/Toggle.h"

namespace eng {

bool Toggle::Press() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  if (Graphic* check = graphic.get()) check->SetEnabled(on);
  if (notify) onValueChanged.Invoke(on);
}

}  // namespace eng
