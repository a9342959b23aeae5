#pragma once
// The warhead of a projectile: on contact (or when its timer runs out) it hurts what it hit with
// the message "ApplyDamage", or everything in its blast when explosive, spawns its effect and
// removes its projectile. It never hits the vehicle that fired it.
//
// Inside this class the name `Damage` is the class; the amount is DamageBase::Damage.

#include "engine/core/TemplateRegistry.h"
#include "game/weapons/BaseWeapon.h"
#include "game/weapons/BlastQuery.h"

namespace eng {
class Collider;
struct Collision;
}  // namespace eng

namespace game::weapons {

class Damage : public DamageBase {
 public:
  bool Explosive = false;       // detonation also deals blast damage
  float ExplosionRadius = 20;   // scene units
  float ExplosionForce = 1000;  // blast push
  bool HitedActive = true;      // contact fuse armed
  float TimeActive = 0;         // timer fuse delay, seconds; 0 or less: no timer
  float timetemp = 0;           // game time when the warhead was armed

  void Initialize() override;
  void FixedUpdate() override { EnsureStarted(); }
  void Update() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  void OnTriggerEnter(eng::Collider& other) override;

  // Detonation: effect, blast when explosive, removal of the projectile.
  void Active();
  // Contact with `other`.
  void SetDemage(eng::GameObject& other);

 private:
  void ExplosionDamage();
  // Its projectile is the hero's (by its tag or by the vehicle that fired it).
  bool FiredByHero() const;
  void IgnoreOwnerColliders();
  bool detonated_ = false;  // one detonation per flight, even if two contacts come in one step
  BlastQuery blast_;
};

}  // namespace game::weapons
