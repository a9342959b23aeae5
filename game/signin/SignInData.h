#pragma once
// The look of one day of the sign-in panel, filled in the scene. The panel applies Bg and
// BgColor; the other sprites are there for the item templates.

#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"

namespace game {

struct SignInData {
  eng::Sprite Bg;                        // empty: the template's own sprite
  eng::Color BgColor{0, 0, 0, 0};        // (0,0,0,0): the template's own colour
  eng::Sprite NowBg;
  eng::Color NowBgColor{0, 0, 0, 0};
  eng::Sprite TextBg;
  eng::Sprite TigBg;
  eng::Sprite ComBg;
  eng::Sprite ComIcon;
};

}  // namespace game
