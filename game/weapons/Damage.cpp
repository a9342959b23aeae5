#include "game/weapons/Damage.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/CombatEvents.h"
#include "game/shared/Messages.h"
#include "game/shared/Tags.h"
#include "game/weapons/Spawning.h"

namespace game::weapons {

void Damage::Initialize() {
  detonated_ = false;
  if (!Owner) return;
  if (!Owner->GetComponent<eng::Collider>()) return;
  timetemp = time().time;
  IgnoreOwnerColliders();
}

namespace {

// `own` ignores every collider on `object` and its active descendants (walked without a list, so
// that arming a reused projectile allocates nothing).
void IgnoreHierarchy(eng::Collider& own, const eng::GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (auto* c = dynamic_cast<eng::Collider*>(component.get())) eng::Physics::IgnoreCollision(own, *c);
  }
  for (const eng::Transform* child : object.transform().children()) IgnoreHierarchy(own, child->gameObject());
}

}  // namespace

// The warhead's collider ignores the owner's and every active collider under the owner's root.
void Damage::IgnoreOwnerColliders() {
  eng::Collider* own = gameObject().GetComponent<eng::Collider>();
  if (!own) return;
  eng::Physics::IgnoreCollision(*own, *Owner->GetComponent<eng::Collider>());
  IgnoreHierarchy(*own, Owner->transform().root().gameObject());
}

void Damage::Update() {
  EnsureStarted();
  const bool contactOnly = HitedActive && TimeActive <= 0;
  if (!contactOnly && time().time >= timetemp + TimeActive) Active();
}

void Damage::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.gameObject) SetDemage(*collision.gameObject);
}

void Damage::OnTriggerEnter(eng::Collider& other) { SetDemage(other.gameObject()); }

void Damage::SetDemage(eng::GameObject& other) {
  if (!HitedActive || detonated_) return;
  if (!DoDamageCheck(other)) return;
  if (other.tag == tag()) return;  // projectiles of one kind pass through each other
  // A direct hit comes from whoever fired (a blast, below, from where it goes off).
  const combat::DamageSourceScope source(Owner ? Owner->transform().position() : transform().position(), FiredByHero());
  if (!Explosive) other.SendMessage(messages::ApplyDamage, DamageBase::Damage);
  Active();
}

void Damage::Active() {
  if (detonated_) return;
  detonated_ = true;
  const combat::DamageSourceScope source(transform().position(), FiredByHero());
  if (Effect) {
    if (eng::GameObject* effect = Spawn(Effect, transform().position(), transform().rotation())) Despawn(*effect, 3);
  }
  if (Explosive) ExplosionDamage();
  Despawn(gameObject());
}

bool Damage::FiredByHero() const {
  if (CompareTag(tags::PlayerBullet) || CompareTag(tags::PlayerRocket)) return true;
  return Owner && Owner->transform().root().gameObject().CompareTag(tags::Player);
}

void Damage::ExplosionDamage() {
  const eng::Vec3 centre = transform().position();
  for (eng::Collider* hit : blast_.Find(world(), centre, ExplosionRadius, eng::kAllLayers,
                                         eng::QueryTriggerInteraction::Collide)) {
    const eng::Ref<eng::Collider> alive(hit);
    if (!alive || !DoDamageCheck(hit->gameObject())) continue;
    hit->gameObject().SendMessage(messages::ApplyDamage, DamageBase::Damage);
    if (!alive) continue;  // the message may have destroyed it
    if (eng::Rigidbody* body = hit->attachedRigidbody()) {
      body->AddExplosionForce(ExplosionForce, centre, ExplosionRadius, 3.0f);
    }
  }
  blast_.Settle();
}

}  // namespace game::weapons
