/*
 * Passes changes of the held state on to the virtual button and axis in Input.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {

void OnScreenButton::SetHeld(bool held) {
  // Disabling a button that isn't held writes nothing to Input.
  if (held == held_) return;
  held_ = held;
  Input& input = Input::Of(world());
  if (!buttonName.empty()) input.SetButton(buttonName, held);
  if (!axisName.empty()) input.SetAxisValue(axisName, held ? axisValue : 0.0f);
}

}  // namespace eng
