/*
 * Links one input controller to one physics model: action codes arrive through a callback and go
 * to the model, and Processing lets the model act on them each physics step. Initialize must run
 * first, as it makes both connections; if either is absent, the matching calls do nothing.
 */
#include "game/hero/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace game {

void PlayerController::Initialize() {
  if (!InputController) InputController = InputController::runtime();
  if (InputController) {
    // The callback captures this, so the returned id is kept and must be used to remove it before
    // the player is gone.
    registration_ = InputController->AcionPressed.Add([this](const ActionList& actions) { OnKeyPressed(actions); });
  } else {
    eng::Log::Warning("PlayerController: no InputController in the scene; " + gameObject().name + " takes no input");
  }
  if (PhysicsModelTemplate) {
    // The template becomes the player's own model, a child of the player.
    PhysicsModel = world().Instantiate<PlayerPhysicsModel>(PhysicsModelTemplate.name, transform().position(),
                                                          transform().rotation(), &transform());
    if (!PhysicsModel) eng::Log::Error("PlayerController: the template " + PhysicsModelTemplate.name + " builds no PlayerPhysicsModel");
  }
}

void PlayerController::Processing() {
  if (PhysicsModel) PhysicsModel->ProcessingPhysics();
}

void PlayerController::OnKeyPressed(const ActionList& actions) {
  if (!gameObject().activeInHierarchy()) return;
  if (PhysicsModel) PhysicsModel->ApplyPhysicActions(actions);
}

void PlayerController::OnDestroyObject() {
  AdventureBehaviour::OnDestroyObject();
  Unregister();
}

void PlayerController::Unregister() {
  if (InputController && registration_ != 0) InputController->AcionPressed.Remove(registration_);
  // Zero stands for "not registered", so a second call removes nothing.
  registration_ = 0;
}

}  // namespace game
