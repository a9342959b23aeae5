#include "game/enemies/WheelerAttackMoveController.h"

#include "engine/core/Time.h"
#include "game/enemies/AI.h"
#include "game/enemies/AISight.h"
#include "game/enemies/IMovementMotor.h"
#include "game/shared/IWeapon.h"

namespace game {

void WheelerAttackMoveController::Update() {
  AI* brain = ai();
  if (!brain) return;
  if (!brain->IsActive()) brain->Activate(true);
  if (!brain->IsReady()) return;
  AISight* eye = brain->sight();
  IMovementMotor* body = brain->motor();
  if (!eye || !body || !eye->hasPlayer()) return;
  const float now = time().time;
  if (now < noticeTime_ + 0.8f) {
    body->SetMovementDirection(eng::Vec3(0.0f));
    return;
  }
  const eng::Vec3 h = eye->playerDirectionHorizontal();
  const eng::Vec3 v = eye->playerVelocity();
  const float dist = eng::math::Magnitude(h);
  // Avoids dividing by zero when the hero has no horizontal offset from the droid.
  const eng::Vec3 n = dist > 0 ? h / dist : eng::Vec3(0.0f);

  bool inBand = false;
  // Two limits stop flicker at the edge. With 2 and 3, a droid approaching at 2.5 keeps driving;
  // once it has been below 2 it stays in the band at 2.5 and leaves it past 3.
  if (inRange_ && dist <= targetDistanceMax) {
    inBand = true;
  } else {
    inRange_ = false;
    if (dist < targetDistanceMin) inRange_ = inBand = true;
  }

  if (inBand) {
    // The hero drives almost straight at the droid: back off along its motion.
    const bool charging = eng::math::Angle(n, v) > 160.0f;
    body->SetMovementDirection(charging ? eng::math::Normalized(v) * 0.6f : eng::Vec3(0.0f));
    if (IWeapon* gun = brain->weapon()) {
      gun->Seek(*eye->player());
      if (gun->IsInRange(*eye->player())) gun->Fire();
    }
  } else if (eye->CanSeePlayer()) {
    body->SetMovementDirection(n);
    lostTime_ = -1;
  } else {
    // A negative value means the countdown is not running. A hero lost from view at 10 s is given
    // up on the first frame after 13 s, if still unseen and out of the band.
    if (lostTime_ < 0) lostTime_ = now;
    if (now > lostTime_ + 3.0f) {
      lostTime_ = -1;
      brain->OnLostTrack();
    }
  }
  body->SetFacingDirection(n);
}

}  // namespace game
