#pragma once
// Shows a mark (a padlock over a locked level's button) exactly while the selectable on its own
// object is not interactable, whichever code turned it off or on again. The mark is kept in step
// after every frame's updates, so it follows changes made anywhere during the frame.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

class DisabledMark : public Component {
 public:
  Ref<GameObject> mark;  // shown while the selectable does not respond; none (or no selectable): left alone

  void Start() override { Sync(); }
  void LateUpdate() override { Sync(); }

  // Shows or hides the mark now.
  void Sync();
};

}  // namespace eng
