#include "game/hero/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "game/weapons/ActionModel.h"

namespace game {

void PlayerController::Start() {
  for (weapons::ActionModel* model : gameObject().GetComponentsInChildren<weapons::ActionModel>()) models_.emplace_back(model);
  if (!InputController) InputController = InputController::runtime();
  if (!InputController) {
    eng::Log::Warning("PlayerController: no InputController in the scene; the player takes no input");
    return;
  }
  registration_ = InputController->AcionPressed.Add([this](const ActionList& actions) { OnKeyPressed(actions); });
}

void PlayerController::OnDestroy() {
  if (InputController && registration_ != 0) InputController->AcionPressed.Remove(registration_);
  registration_ = 0;
}

void PlayerController::OnKeyPressed(const ActionList& actions) {
  for (const auto& model : models_) {
    if (model) model->ApplyPhysicActions(actions);
  }
}

}  // namespace game
