#include "game/enemies/Projectile.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/enemies/EffectPools.h"
#include "game/shared/CombatEvents.h"

namespace game {
namespace {

void SetLooping(eng::GameObject* effect, bool loop) {
  if (!effect) return;
  for (eng::ParticleSystem* p : effect->GetComponentsInChildren<eng::ParticleSystem>(true)) {
    p->loop = loop;
    if (loop) p->Play();
  }
}

}  // namespace

void Projectile::Awake() {
  physics_ = &world().system<eng::PhysicsWorld>();
  rn_ = gameObject().GetComponent<eng::Renderer>();
}

void Projectile::OnEnable() {
  spawnTime_ = time().time;
  lifeDistance_ = 0;
  collided_ = false;
  hit_ = nullptr;
  if (eng::Renderer* r = rn_.get()) r->SetEnabled(true);
  if (eng::GameObject* trail = particleEffect.get()) {
    trail->SetActive(true);
    SetLooping(trail, true);
  }
  OnEnableProjectile();
}

void Projectile::Update() {
  if (collided_) {
    // The explosion sequence: wait for the trail to die out, then go back to the pool.
    eng::GameObject* trail = particleEffect.get();
    if (!trail || !trail->activeInHierarchy()) gameObject().SetActive(false);
    return;
  }
  Move();
  CheckContact();
  if (!collided_ && (time().time > spawnTime_ + lifeTime || lifeDistance_ > dist)) Explode();
}

void Projectile::Move() {
  const float step = speed * time().deltaTime;
  transform().SetPosition(transform().position() + transform().forward() * step);
  lifeDistance_ += step;
}

void Projectile::CheckContact() {
  if (lifeDistance_ < 1) return;  // armed only after one unit: it never hits its own launcher
  const eng::SphereQuery sphere{.center = transform().position(), .radius = radius, .layerMask = ~ignoreLayers};
  const int count = std::min(physics_->OverlapSphere(sphere, hits_), static_cast<int>(hits_.size()));
  for (int i = 0; i < count; ++i) {
    if (hits_[static_cast<size_t>(i)]->isTrigger) continue;
    hit_ = hits_[static_cast<size_t>(i)];
    collided_ = true;
  }
  if (collided_) Explode();
}

void Projectile::Explode() {
  collided_ = true;
  if (eng::Renderer* r = rn_.get()) r->SetEnabled(false);
  SetLooping(particleEffect.get(), false);
  const eng::RayQuery ray{.origin = transform().position(), .direction = transform().forward(), .maxDistance = radius,
                          .layerMask = ~ignoreLayers};
  const std::optional<eng::RaycastHit> found = physics_->Raycast(ray);
  if (eng::GameObject* blast = TakeExplosion()) {
    if (found) {
      raycast_ = *found;
      blast->transform().SetPositionAndRotation(found->point, eng::math::LookRotation(found->normal));
    } else {
      blast->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    }
    if (eng::Collider* stopper = hit_.get()) blast->transform().SetParent(&stopper->transform(), true);
    // The blast hurts where it goes off, but the hero should be shown where the shot came from:
    // back along its flight.
    const combat::DamageSourceScope source(transform().position() - transform().forward() * std::max(lifeDistance_, 1.0f), false);
    blast->SetActive(true);
  }
  Update();  // the wait for the trail starts in this frame
}

eng::GameObject* Projectile::TakeExplosion() {
  if (explosionPrefab.name.empty()) return nullptr;
  EffectPools& pools = world().system<EffectPools>();
  if (!explosions_ || explosionsGeneration_ != pools.generation()) {
    explosions_ = &pools.Of(explosionPrefab.name);
    explosionsGeneration_ = pools.generation();
  }
  eng::GameObject* blast = explosions_->Get();
  if (blast) explosions_->Destroy(*blast);  // back from whatever it was stuck to last time
  return blast;
}

}  // namespace game
