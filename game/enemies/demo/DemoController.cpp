/*
 * Hides both help panels at the start, matching the initial `_activate`, and afterwards switches
 * the panel of the current input scheme.
 */
#include "game/enemies/demo/DemoController.h"

namespace game {

void DemoController::Start() {
  if (eng::GameObject* panel = keyboardInfo.get()) panel->SetActive(false);
  if (eng::GameObject* panel = mobileInfo.get()) panel->SetActive(false);
}

void DemoController::ViewInfo() { SetVisible(!_activate); }

void DemoController::SetVisible(bool visible) {
  _activate = visible;
  // Without an input controller the keyboard panel is used.
  const bool mobile = InputController && InputController->isMobile;
  if (eng::GameObject* panel = (mobile ? mobileInfo : keyboardInfo).get()) panel->SetActive(visible);
  if (eng::Text* caption = ButtonText.get()) caption->text = visible ? "CLOSE" : "SHOW";
}

}  // namespace game
