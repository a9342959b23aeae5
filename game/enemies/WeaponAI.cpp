/*
 * Fire starts a shot and Update steps its sequence from the next frame on. A new shot needs both
 * the cooldown elapsed and the firing flag cleared, so a sequence longer than the cooldown holds
 * the next one back.
 */
#include "game/enemies/WeaponAI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/enemies/Sight.h"

namespace game {

void WeaponAI::Awake() {
  if (!weaponTransform) weaponTransform = transform();
  // With a cooldown of 2 the first test reads -2 + 2 <= 0, which holds even at time 0.
  _lastFireTime = -cooldown;  // the first shot is not delayed
  OnAwake();
}

bool WeaponAI::IsInRange(eng::Transform& target) {
  const eng::Collider* collider = target.gameObject().GetComponent<eng::Collider>();
  const eng::Bounds bounds = collider ? collider->bounds() : eng::Bounds{target.position(), eng::Vec3(0.0f)};
  return Sight::IsVisible(bounds, aim(), _fov, _rangeMin, _rangeMax);
}

void WeaponAI::Fire() {
  if (!cooledDown() || !CanFire()) return;
  _isFiring = true;
  _lastFireTime = time().time;
  if (eng::Animator* a = _animator.get()) a->SetTrigger("fire");
  // Keeps an Update that runs later in this same frame from stepping the sequence at once.
  fireFrame_ = time().frameCount;
  sequenceRunning_ = true;
  StartFireSequence();
}

void WeaponAI::Update() {
  if (!sequenceRunning_ || time().frameCount <= fireFrame_) return;
  sequenceRunning_ = StepFireSequence();
}

// An override must call StopFiring before it ends, or CanFire stays false.
bool WeaponAI::StepFireSequence() {
  StopFiring();
  return false;
}

void WeaponAI::Seek(eng::Transform& target) {
  if (!seek) return;
  const eng::Collider* collider = target.gameObject().GetComponent<eng::Collider>();
  const eng::Vec3 center = collider ? collider->bounds().center : target.position();
  const eng::Vec3 d = center - aim().position();
  float x = eng::math::Repeat(eng::math::EulerAngles(eng::math::LookRotation(d)).x, 360.0f);
  // Angles above 180 are pitches on the other side of level. With a limit of 30, 350 stays, 300
  // becomes 330 and 50 becomes 30.
  x = x > 180.0f ? eng::math::Clamp(x, 360.0f - seekMaxAngle, 360.0f) : eng::math::Clamp(x, 0.0f, seekMaxAngle);
  aim().SetLocalEulerAngles(eng::Vec3(x, 0, 0));
}

}  // namespace game
