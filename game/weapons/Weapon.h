#pragma once
// Base of everything that is fired or fires: what it is after, its kind for the HUD, and the
// per-frame (Processing) and per-physics-step (PhysicsProcessing) work of its subclasses.

#include "game/weapons/BaseWeapon.h"

namespace game::weapons {

enum class WeaponType : int32_t {
  Standard = 0,
  WeaponMinigun = 1,
  WeaponMortar = 2,
  WeaponMiniRocket = 3,
  WeaponRocket = 4,
  WeaponBomb = 5,
};

class Weapon : public BaseWeapon {
 public:
  weapons::WeaponType WeaponType = WeaponType::Standard;
  // Launcher: projectiles take the owner's velocity and a push. Straight bullet: it turns along
  // its velocity instead of being driven.
  bool RigidbodyProjectile = false;

  virtual eng::GameObject* Target() const { return target_.get(); }
  virtual void SetTarget(eng::GameObject* value) { target_ = value; }
  virtual void PhysicsProcessing() {}
  virtual void Processing() {}

  void FixedUpdate() override {
    EnsureStarted();
    PhysicsProcessing();
  }
  void Update() override {
    EnsureStarted();
    Processing();
  }

 protected:
  eng::Ref<eng::GameObject> target_;
};

}  // namespace game::weapons
