#include "game/hud/FireControls.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRaycaster.h"

namespace game {

void FireControls::Update() {
  eng::Button* button = FireButton.get();
  if (!button || !button->gameObject().activeInHierarchy()) return;
  const eng::Input& input = eng::Input::Of(world());
  bool held = false;
  for (const std::string_view name : kFireButtons) held = held || (input.HasAxis(name) && input.GetButton(name));
  if (!held || HeldOverAnotherControl()) return;
  if (button->Press()) ++presses_;
}

bool FireControls::HeldOverAnotherControl() {
  const eng::Input& input = eng::Input::Of(world());
  if (!input.GetMouseButton(0) && !input.GetMouseButton(1)) return overControl_ = false;
  if (input.GetMouseButtonDown(0) || input.GetMouseButtonDown(1)) {
    const eng::GameObject* under = eng::UIRaycaster::Raycast(world(), input.mousePosition());
    // Over the fire button itself the click fires anyway; the interval leaves the extra press idle.
    const eng::Selectable* control = under ? under->GetComponentInParent<eng::Selectable>() : nullptr;
    overControl_ = control && control != FireButton.get();
  }
  return overControl_;
}

}  // namespace game
