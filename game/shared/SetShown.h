#pragma once
// Shows or hides a scene object that may be unset (a part the content left out) or gone with its
// scene: then nothing happens. HUD parts, panels and markers are all switched this way.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

inline void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace game
