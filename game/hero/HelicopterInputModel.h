#pragma once
// The vehicle player's input model. The keyboard scheme reads the virtual axes "Shift", "Vertical",
// "Horizontal", "Energy", "TurnForce", "Slow", the button "Fire1" and "Mouse ScrollWheel", with no
// dead zone. The mobile scheme reads the on-screen controls' axes and the button "Fire2", with a
// dead zone and a resting-stick threshold, and never switches weapons. With invertPitch, "Vertical"
// tilts the other way in both schemes (the player's setting).

#include "game/hero/InputModel.h"

namespace eng {
class Input;
}

namespace game {

class HelicopterInputModel : public InputModel {
 public:
  float SlowBoarder = 0.5f;   // stick magnitude below which the mobile stick counts as resting
  float MinSensitive = 0.2f;  // dead zone of the mobile movement stick
  bool invertPitch = false;   // forward on "Vertical" below 0 and back above it

  void ProcessingInput(ActionList& list) override;

 private:
  void KeyboardBehavior(ActionList& list) const;
  void MobileBehavior(ActionList& list) const;
  float Pitch(const eng::Input& input) const;
};

}  // namespace game
