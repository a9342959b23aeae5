/*
 * Each frame either looks for a target or, while one is held, turns towards it and fires.
 * SetTarget is the only place that changes _target, which keeps the alarms in step with it. A
 * target that has been destroyed reads as null, so the next Update chooses again.
 */
#include "game/weapons/AILook.h"

#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "game/weapons/WeaponAlarm.h"
#include "game/weapons/WeaponController.h"

namespace game::weapons {
namespace {

void Alarm(eng::GameObject& target, eng::GameObject& owner, bool on) {
  WeaponAlarm* alarm = target.GetComponent<WeaponAlarm>();
  if (!alarm) return;
  if (on) alarm->StartFollowPlayer(owner);
  else alarm->CancelFollowPlayer(owner);
}

}  // namespace

void AILook::Start() {
  // A controller set in the scene takes precedence over the search.
  if (!WeaponController) WeaponController = gameObject().GetComponentInChildren<weapons::WeaponController>();
}

void AILook::SetTarget(eng::GameObject* value) {
  eng::GameObject* held = _target.get();
  if (held == value) return;  // the same target chosen again keeps its one alarm
  if (held) Alarm(*held, gameObject(), false);
  _target = value;
  if (value) Alarm(*value, gameObject(), true);
}

// Without this the target's alarm would stay on for an owner that no longer exists.
void AILook::OnDestroy() { SetTarget(nullptr); }

void AILook::Update() {
  eng::GameObject* held = _target.get();
  if (!held) {
    Choose();
    return;
  }
  const float now = time().time;
  const eng::Vec3 to = held->transform().position() - transform().position();
  const eng::Quat look = eng::math::LookRotation(to);
  // Turns by a share of the remaining angle: 0.05 of it in a frame of 1/60 s.
  transform().SetRotation(eng::math::Lerp(transform().rotation(), look, time().deltaTime * 3.0f));
  weapons::WeaponController* controller = WeaponController.get();
  // Both vectors have length 1, so 0.9 means within about 26 degrees of straight ahead.
  if (controller && eng::math::Dot(eng::math::Normalized(to), transform().forward()) > 0.9f) controller->LaunchWeapon(indexWeapon);
  if (now > timeAIattack + 3.0f) SetTarget(nullptr);
}

// The best distance starts again for each tag, so a later tag's object may win although farther.
void AILook::Choose() {
  const eng::Vec3 at = transform().position();
  for (const std::string& tag : TargetTag) {
    const std::vector<eng::GameObject*> found = world().FindGameObjectsWithTag(tag);
    if (found.empty()) continue;
    float best = Distance;
    for (eng::GameObject* candidate : found) {
      const float d = eng::math::Distance(candidate->transform().position(), at);
      if (d >= best) continue;
      // Each nearer candidate becomes the target at once: distances 400, 250, 300 select the
      // first, then the second.
      SetTarget(candidate);
      weapons::WeaponController* controller = WeaponController.get();
      if (controller) indexWeapon = eng::Random::Game().Range(0, static_cast<int>(controller->Weapons.size()));
      timeAIattack = time().time;
      best = d;
    }
  }
}

}  // namespace game::weapons
