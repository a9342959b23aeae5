#pragma once
// The controls of the player-selection screen, as the scene wires them.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

struct Selection_Elements {
  eng::Ref<eng::GameObject> LoadingScreen;  // shown while the next scene loads
  eng::Ref<eng::Slider> FillBar;            // loading progress, 0..1
  eng::Ref<eng::Image> Speed_Bar;           // filled images, fill = stat / 100
  eng::Ref<eng::Image> Handling_Bar;
  eng::Ref<eng::Image> Acceleration_Bar;
  eng::Ref<eng::Text> InfoText;             // why the shown hero is locked; empty when playable
  eng::Ref<eng::Button> PlayBtn;
  eng::Ref<eng::GameObject> NextBtn;
  eng::Ref<eng::GameObject> PrevBtn;
};

}  // namespace game
