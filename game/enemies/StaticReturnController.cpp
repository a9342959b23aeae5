/*
 * Remembers the head's local rotation on waking and eases back to it on every update, whatever the
 * brain's state.
 */
#include "game/enemies/StaticReturnController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/AI.h"

namespace game {

void StaticReturnController::Awake() {
  if (eng::Transform* turning = head.get()) defaultRotation_ = turning->localRotation();
}

void StaticReturnController::OnEnable() {
  if (AI* brain = ai()) brain->Activate(false);
}

void StaticReturnController::Update() {
  eng::Transform* turning = head.get();
  if (!turning) return;
  // Covers a fraction of the remaining turn, so it slows near rest: 0.02 s at speed 1 closes 2
  // percent.
  turning->SetLocalRotation(eng::math::Lerp(turning->localRotation(), defaultRotation_, time().deltaTime * rotationSpeed));
}

}  // namespace game
