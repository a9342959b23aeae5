/*
 * Measures the distance from mouth to prey each frame while "isMotion" is on, and frightens or
 * catches the prey by it. caught_ ends the measuring and must be set before BlowUpPrey will touch
 * the prey.
 */
#include "game/enemies/demo/DinosaurController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

DinosaurController::DinosaurController() { OnMessage("BlowUpPrey", &DinosaurController::BlowUpPrey); }

void DinosaurController::Update() {
  eng::Animator* animator = gameObject().GetComponent<eng::Animator>();
  DummyController* target = prey.get();
  if (!animator || !target || caught_ || !animator->GetBool("isMotion")) return;
  eng::Vec3 gap = target->transform().position() - Mouth().position();
  // Height is left out of the distance: a gap of (3, 5, 4) measures 5, not about 7.07.
  gap.y = 0;
  const float distance = eng::math::Magnitude(gap);
  if (distance < frightenDistance) target->Run();
  if (distance < catchDistance) {
    caught_ = true;
    animator->SetTrigger("bite");
    target->IsCaught(&Mouth());
  }
}

void DinosaurController::BlowUpPrey() {
  if (DummyController* target = prey.get(); target && caught_ && !blownUp_) {
    blownUp_ = true;
    target->BlowUp();
  }
  if (eng::Animator* animator = gameObject().GetComponent<eng::Animator>()) animator->SetBool("isMotion", false);
}

}  // namespace game
