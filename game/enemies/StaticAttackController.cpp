#include "game/enemies/StaticAttackController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/AI.h"
#include "game/enemies/AISight.h"
#include "game/shared/IWeapon.h"

namespace game {

void StaticAttackController::OnEnable() {
  if (AI* brain = ai()) brain->Activate(true);
}

void StaticAttackController::Update() {
  AI* brain = ai();
  if (!brain || !brain->IsReady()) return;
  AISight* eye = brain->sight();
  eng::Transform* turning = head.get();
  if (!eye || !turning || !eye->hasPlayer()) return;
  const eng::Vec3 target = lockVerticalRotation ? eye->playerDirectionHorizontal() : eye->playerDirection();
  const eng::Vec3 f = eng::math::Lerp(turning->forward(), target, time().deltaTime * rotationSpeed);
  const eng::Quat q = eng::math::LookRotation(f, eng::math::kUp);
  // Measured from the behaviour's own rotation, not from the head's. An arc of 90 accepts headings
  // less than 45 degrees away; beyond that the head keeps its last rotation, while the range test
  // below still runs.
  if (eng::math::Angle(transform().rotation(), q) < rotationAngle * 0.5f) turning->SetRotation(q);
  IWeapon* gun = brain->weapon();
  if (gun && gun->IsInRange(*eye->player())) gun->Fire();
}

}  // namespace game
