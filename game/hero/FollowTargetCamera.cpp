/*
 * Eases the rig after its target in physics steps. The target arrives and leaves through the
 * player callbacks, and FixedUpdate copes with having none.
 */
#include "game/hero/FollowTargetCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "game/hero/PlayerController.h"

namespace game {

void FollowTargetCamera::SetPlayer(PlayerController& player) { Target = &player.gameObject(); }

void FollowTargetCamera::DeletePlayer(PlayerController& player) {
  if (Target.get() == &player.gameObject()) Target = nullptr;
}

eng::Vec3 FollowTargetCamera::Heading(const eng::Vec3& forward) {
  const eng::Vec3 flat(forward.x, 0, forward.z);
  // The limit is on the squared length, so a flat part shorter than 0.000001 counts as vertical;
  // normalising it would give no usable direction.
  if (eng::math::SqrMagnitude(flat) < 1e-12f) return eng::math::kForward;
  return eng::math::Normalized(flat);
}

void FollowTargetCamera::FixedUpdate() {
  const eng::GameObject* followed = Target.get();
  if (!followed) {
    // The flag keeps this to one line per loss instead of one per physics step.
    if (!reportedNoTarget_) eng::Log::Warning("FollowTargetCamera on " + gameObject().name + ": no Target; the rig stays where it is");
    reportedNoTarget_ = true;
    return;
  }
  reportedNoTarget_ = false;  // a later loss of the target is worth a line again
  const eng::Transform* target = &followed->transform();
  const float step = time().fixedDeltaTime;
  eng::Transform& rig = transform();
  const eng::Vec3 dir = Heading(target->forward());
  // With a force of 5 and a 0.02 s step, a tenth of the gap closes each time.
  rig.SetPosition(eng::math::Lerp(rig.position(), target->position(), PositionFolowForce * step));
  rig.SetRotation(eng::math::Slerp(rig.rotation(), eng::math::LookRotation(dir, eng::math::kUp), RotationFolowForce * step));
}

}  // namespace game
