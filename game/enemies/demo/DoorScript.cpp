/*
 * Passes the demonstration on from the door to the actors: Motion fires the opening trigger, and
 * StartDemonstration writes SceneState::Motion into the scene controller, which stops that
 * controller from sending further messages and lets the dummies move.
 */
#include "game/enemies/demo/DoorScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/enemies/demo/SceneControllerScript.h"
#include "game/shared/Messages.h"
#include "game/shared/Tags.h"

namespace game {

DoorScript::DoorScript() {
  OnMessage(std::string(messages::Motion), &DoorScript::Motion);
  OnMessage("StartDemonstration", &DoorScript::StartDemonstration);
}

void DoorScript::Motion() {
  if (!opening_) {
    opening_ = true;
    eng::Log::Info("Demonstration: the door opens");
  }
  // Outside the guard above, so the trigger is set again on each message; the controller sends one
  // every frame until its state changes.
  if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger("openDoor");
}

void DoorScript::StartDemonstration() {
  eng::GameObject* controller = world().FindWithTag(tags::GameController);
  SceneControllerScript* scene = controller ? controller->GetComponent<SceneControllerScript>() : nullptr;
  if (!scene) {
    eng::Log::Warning("DoorScript: no SceneControllerScript on an object tagged \"GameController\"; the demonstration cannot start");
    return;
  }
  if (scene->currentSceneState == SceneState::Motion) return;
  scene->currentSceneState = SceneState::Motion;
  eng::Log::Info("Demonstration: started");
}

}  // namespace game
