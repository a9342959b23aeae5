/*
 * Calls the click listeners if the button is interactable and reports whether it did.
 */
#include "engine/ui/Button.h"

namespace eng {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace eng
