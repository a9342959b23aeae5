#include "game/enemies/HoverAttackMoveController.h"

#include "game/enemies/AI.h"
#include "game/enemies/AISight.h"
#include "game/enemies/IMovementMotor.h"
#include "game/shared/IWeapon.h"

namespace game {

void HoverAttackMoveController::Update() {
  AI* brain = ai();
  if (!brain) return;
  if (!brain->IsActive()) brain->Activate(true);
  if (!brain->IsReady()) return;
  AISight* eye = brain->sight();
  IMovementMotor* body = brain->motor();
  if (!eye || !body || !eye->hasPlayer()) return;
  const eng::Vec3 d = eye->GetPlayerNearestDirection(0.5f);
  // It keeps its face, and its gun's cone, on the hero: a droid that coasts to a stop beside a
  // hero who then moves would otherwise keep looking where it last flew and never fire again.
  if (d != eng::Vec3(0.0f)) body->SetFacingDirection(eng::math::Normalized(d));
  if (eng::math::Magnitude(d) < targetDistanceMin) {
    body->SetMovementDirection(body->movementDirection() * 0.1f);  // coast to a stop
  } else {
    body->SetMovementDirection(eng::math::Normalized(d));
  }
  IWeapon* gun = brain->weapon();
  if (gun && gun->IsInRange(*eye->player())) gun->Fire();
}

}  // namespace game
