/*
 * Runs a burst as two timed stages polled through StepFireSequence, which returns true while work
 * remains. The first comes 0.02 s after StartFireSequence: it lights the flash, fires the barrels
 * and calls StopFiring. The second puts out the light and stops the particles. Shoot traces one
 * ray, deals the damage and then places a pooled effect at the hit.
 */
#include "game/enemies/GatlingWeaponAI.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Random.h"
#include "game/enemies/DealDamage.h"

namespace game {

void GatlingWeaponAI::OnAwake() {
  physics_ = &world().system<eng::PhysicsWorld>();
  hits = SmallObjectPool(world(), hitParticles.name, kHitPoolSize);
  for (GunBarrel& b : barrels) {
    if (eng::ParticleSystem* m = b.muzzle.get()) {
      for (eng::ParticleSystem* p : m->gameObject().GetComponentsInChildren<eng::ParticleSystem>(true)) {
        // The search returns the muzzle itself too, hence the test; with several systems below it,
        // the last one is kept.
        if (p != m) b.shells = p;
      }
    }
  }
}

void GatlingWeaponAI::StartFireSequence() {
  stage_ = 0;
  stageDue_ = time().time + 0.02f;
}

bool GatlingWeaponAI::StepFireSequence() {
  if (time().time < stageDue_) return true;
  if (stage_ == 0) {
    if (eng::Light* light = fireLight.get()) light->intensity = eng::Random::Game().Range(2.0f, 4.0f);
    for (GunBarrel& b : barrels) Shoot(b);
    StopFiring();
    stage_ = 1;
    // Counted from the frame that fired, not from the due time, so the flash lasts at least 0.1 s
    // even after a slow frame.
    stageDue_ = time().time + 0.1f;
    return true;
  }
  if (eng::Light* light = fireLight.get()) light->intensity = 0;
  for (GunBarrel& b : barrels) {
    if (eng::ParticleSystem* m = b.muzzle.get()) m->Stop();
    if (eng::ParticleSystem* s = b.smoke.get()) s->Stop();
  }
  return false;
}

void GatlingWeaponAI::Shoot(GunBarrel& b) {
  eng::Transform* barrel = b.barrel.get();
  if (!barrel) return;
  if (eng::ParticleSystem* m = b.muzzle.get()) m->Play();
  if (eng::ParticleSystem* s = b.smoke.get()) s->Play();
  // A unit vector times 0.01 bends the ray by at most about 0.6 degrees.
  const eng::Vec3 direction = barrel->forward() + eng::Random::Game().OnUnitSphere() * offset;
  const eng::RayQuery ray{.origin = barrel->position(), .direction = direction, .maxDistance = rangeMax(),
                          .triggers = eng::QueryTriggerInteraction::Ignore};
  const std::optional<eng::RaycastHit> found = physics_->Raycast(ray);
  if (!found || !found->collider) return;
  b.hit = *found;
  // The record keeps the weapon's aim as its direction, not the scattered ray.
  b.damage = DamageInfo(DamageType::Bullet, damagePerShot, aim().forward(), b.hit);
  DealDamage(found->collider->gameObject(), b.damage, barrel->position());
  // Damage is already dealt, so a pool with nothing to give costs only the visual.
  if (eng::GameObject* effect = hits.Get()) {
    // Posed before activation so the effect starts at the hit, facing out of the surface.
    effect->transform().SetPositionAndRotation(found->point, eng::math::LookRotation(found->normal));
    effect->SetActive(true);
  }
}

}  // namespace game
