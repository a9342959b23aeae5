/*
 * Moves a dummy from idling or walking to running, being caught and blowing up, by changing state_
 * and feeding the animator's "Forward" float. Start looks up the parameter hash and the scene
 * controller; Update then waits for the controller's Motion state before it drives the float. Run,
 * IsCaught and BlowUp are called from outside, and m_Parent, set by IsCaught, decides where BlowUp
 * puts the explosion.
 */
#include "game/enemies/demo/DummyController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/services/Log.h"
#include "game/enemies/demo/SceneControllerScript.h"
#include "game/shared/Tags.h"

namespace game {

const char* DummyStateName(DummyState state) {
  switch (state) {
    case DummyState::Walk: return "Walk";
    case DummyState::Run: return "Run";
    default: return "Idle";
  }
}

// Run, IsCaught and BlowUp may also come from animation events of the catcher.
DummyController::DummyController() {
  OnMessage("Run", &DummyController::Run);
  OnMessage("BlowUp", &DummyController::BlowUp);
}

void DummyController::Start() {
  ForwardFloat = eng::Animator::StringToHash("Forward");
  if (eng::GameObject* controller = world().FindWithTag(tags::GameController)) {
    m_SceneController = controller->GetComponent<SceneControllerScript>();
  }
  // A dummy that cannot walk starts idle, and Run refuses it too, so Update leaves it alone as
  // long as canWalk stays false.
  state_ = canWalk ? DummyState::Walk : DummyState::Idle;
}

void DummyController::Update() {
  if (!m_SceneController) {
    if (!warnedController_) {
      warnedController_ = true;
      eng::Log::Warning("DummyController \"" + name() + "\": no SceneControllerScript on an object tagged \"GameController\"; it stays still");
    }
    return;
  }
  if (m_SceneController->currentSceneState != SceneState::Motion || state_ == DummyState::Idle) return;
  eng::Animator* animator = gameObject().GetComponent<eng::Animator>();
  if (!animator) return;
  const float dt = time().deltaTime;
  const float f = animator->GetFloat(ForwardFloat);
  if (state_ == DummyState::Walk) {
    // The sum is capped before it is passed on: 0.49 plus a frame of 0.02 gives 0.5, not 0.51.
    animator->SetFloat(ForwardFloat, std::min(f + dt, 0.5f), 0.2f, dt);
  } else {
    // Adding the frame time raises the float by about 1 per second, so going from 0.5 to the cap
    // takes about half a second.
    animator->SetFloat(ForwardFloat, std::min(f + dt, 1.0f));
  }
}

void DummyController::Run() {
  if (!canWalk || state_ == DummyState::Run) return;
  state_ = DummyState::Run;
  eng::Log::Info("Demonstration: dummy \"" + name() + "\" runs");
}

void DummyController::IsCaught(eng::Transform* newParent) {
  // Idle makes Update return early, which keeps the "Forward" value zeroed below from climbing
  // again.
  state_ = DummyState::Idle;
  if (eng::CapsuleCollider* capsule = gameObject().GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(false);
  if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>()) animator->SetFloat(ForwardFloat, 0.0f);
  if (!newParent) {
    eng::Log::Warning("DummyController \"" + name() + "\": caught by nothing; it stays where it is");
    return;
  }
  m_Parent = newParent;
  // The parent has to be set first, because the local position and rotation below are measured
  // from it.
  transform().SetParent(newParent, false);
  transform().SetLocalPosition(kHeldPosition);
  transform().SetLocalRotation(eng::math::Euler(kHeldEuler));
  eng::Log::Info("Demonstration: dummy \"" + name() + "\" is caught");
}

void DummyController::BlowUp() {
  // The blast is given the holder or no parent at all, so that it does not go with the dummy
  // destroyed at the end.
  if (eng::Transform* blast = explosion.get()) {
    if (eng::Transform* holder = m_Parent.get()) {
      blast->SetParent(holder, false);
      blast->SetLocalPosition(kHeldPosition);
    } else {
      blast->SetParent(nullptr);  // never caught: it goes off where the dummy stands
      blast->SetPosition(transform().position());
    }
    blast->gameObject().SetActive(true);
  } else {
    eng::Log::Warning("DummyController \"" + name() + "\": no explosion to set off");
  }
  eng::Log::Info("Demonstration: dummy \"" + name() + "\" is blown up");
  if (eng::Light* light = m_Light.get()) world().Destroy(light->gameObject());
  world().Destroy(gameObject());
}

}  // namespace game
