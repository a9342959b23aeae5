#pragma once
// Base of the controls a player operates (buttons, sliders, toggles): whether they respond now.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the graphic a renderer tints by state; may be empty
  Color normalColor = Color::White();
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};  // a locked level's button looks locked

  // Responds now: interactable, enabled, active, and every canvas group above allows it.
  bool IsInteractable() const;
  // The tint a renderer multiplies targetGraphic's colour by.
  Color tint() const { return IsInteractable() ? normalColor : disabledColor; }
};

}  // namespace eng
