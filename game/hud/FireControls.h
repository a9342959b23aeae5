#pragma once
// The player's fire controls: while "Fire1" or "Fire2" is held (left Ctrl, the mouse buttons, a
// controller's A or B), every frame presses the HUD's fire button, so the keys fire exactly what
// the button fires; the launchers' own fire rate, ammunition and reload decide what leaves the
// muzzle. A mouse button held over another HUD control is that control's click, not a shot.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class FireControls : public eng::Component {
 public:
  static constexpr std::array<std::string_view, 2> kFireButtons{"Fire1", "Fire2"};

  eng::Ref<eng::Button> FireButton;  // the HUD's fire button

  void Update() override;

  // Frames the fire button was pressed from the keys or mouse.
  int presses() const { return presses_; }

 private:
  // Whether the mouse button now held went down over a HUD control other than the fire button;
  // looked up once per click, so a held button costs nothing per frame.
  bool HeldOverAnotherControl();
  bool overControl_ = false;
  int presses_ = 0;
};

}  // namespace game
