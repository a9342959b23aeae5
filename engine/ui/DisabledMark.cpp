#include "engine/ui/DisabledMark.h"

#include "engine/ui/Selectable.h"

namespace eng {

void DisabledMark::Sync() {
  GameObject* shown = mark.get();
  const Selectable* control = gameObject().GetComponent<Selectable>();
  if (!shown || !control) return;
  // The control's own switch, not what a dialog over it does: a level stays unlocked under a
  // loading panel.
  const bool locked = !control->interactable;
  if (shown->activeSelf() != locked) shown->SetActive(locked);
}

}  // namespace eng
