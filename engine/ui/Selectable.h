#pragma once
// Base of the controls a player operates (buttons, sliders, toggles): whether they respond now.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the graphic a renderer tints when the control is disabled; may be empty

  // Responds now: interactable, enabled, active, and every canvas group above allows it.
  bool IsInteractable() const;
};

}  // namespace eng
