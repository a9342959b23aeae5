#pragma once
// One item of the coin store, set in the scene.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace game {

struct VirtualItem {
  std::string Name;
  std::string ItemKey;
  int Price = 0;          // coins
  int AmountToGive = 0;   // not read by the store
  eng::Sprite Icon;
  eng::Ref<eng::Button> ItemButton;
};

}  // namespace game
