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
  if (eng::math::Magnitude(d) < targetDistanceMin) {
    body->SetMovementDirection(body->movementDirection() * 0.1f);  // coast to a stop
  } else {
    body->SetMovementDirection(eng::math::Normalized(d));
  }
  IWeapon* gun = brain->weapon();
  if (gun && gun->IsInRange(*eye->player())) gun->Fire();
}

}  // namespace game
