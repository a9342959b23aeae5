/*
 * Runs a laser ray from enabling to its end action. Each update advances the clock, fades the
 * line, casts, moves the hit effect and deals damage, then checks whether the time is up. The line
 * is optional: without it the ray still casts and hurts.
 */
#include "game/enemies/LaserRayFX.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/DealDamage.h"

namespace game {

void LaserRayFX::Awake() {
  physics_ = &world().system<eng::PhysicsWorld>();
  line_ = gameObject().GetComponent<eng::LineRenderer>();
  if (eng::LineRenderer* line = line_.get()) {
    line->useWorldSpace = true;
    line->SetPositionCount(2);
  }
}

// Restarts the fade for each shot; nextDamageTime_ is kept, so switching the ray off and on does
// not shorten the damage interval.
void LaserRayFX::OnEnable() { time_ = 0; }

void LaserRayFX::Update() {
  time_ += time().deltaTime;
  // A zero or negative animationTime counts as already over, which avoids the division and ends
  // the ray on its first update.
  const float t = animationTime > 0 ? time_ / animationTime : 2.0f;
  if (eng::LineRenderer* line = line_.get()) {
    const float fade = eng::math::Clamp01(t);
    line->SetColors(eng::Color::Lerp(startColor, endColor, fade), endColor);
    line->SetWidth(width * (1 - fade), width * (1 - fade) * 0.5f);
  }
  // Casting before the end check gives even the last frame a hit.
  CastAndHurt();
  if (t > 1) End();
}

void LaserRayFX::CastAndHurt() {
  const eng::Vec3 from = transform().position();
  const eng::Vec3 forward = transform().forward();
  const eng::RayQuery ray{.origin = from, .direction = forward, .triggers = eng::QueryTriggerInteraction::Ignore};
  const std::optional<eng::RaycastHit> hit = physics_->Raycast(ray);
  const eng::Vec3 end = hit ? hit->point : from + forward * 100.0f;
  if (eng::LineRenderer* line = line_.get()) {
    line->SetPosition(0, from);
    line->SetPosition(1, end);
  }
  if (!hit || !hit->collider) return;
  eng::GameObject* effect = hitEffect_.get();
  // One effect is made on the first hit and then moved, not spawned again each frame.
  if (!effect && !hitPrefab.name.empty()) {
    effect = world().Instantiate(hitPrefab.name, hit->point, eng::math::LookRotation(hit->normal));
    hitEffect_ = effect;
  }
  if (effect) {
    // Parented to the struck collider so that it follows a moving target between casts.
    effect->transform().SetParent(&hit->collider->transform(), true);
    effect->transform().SetPositionAndRotation(hit->point, eng::math::LookRotation(hit->normal));
  }
  const float now = time().time;
  // The interval restarts only when DealDamage reports success, so a hit that hurts nothing does
  // not delay the next one.
  if (now > nextDamageTime_ && DealDamage(hit->collider->gameObject(), DamageInfo(DamageType::Laser, damage, forward, *hit), from)) {
    nextDamageTime_ = now + damageInterval;
  }
}

void LaserRayFX::End() {
  switch (onAnimationEnd) {
    case OnAnimationEnd::DoNothing: break;
    case OnAnimationEnd::Loop: time_ = 0; break;
    case OnAnimationEnd::DisableScript: SetEnabled(false); break;
    case OnAnimationEnd::HideGameObject: gameObject().SetActive(false); break;
    case OnAnimationEnd::DestroyGameObject: world().Destroy(gameObject()); break;
  }
}

}  // namespace game
