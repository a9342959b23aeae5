#pragma once
// The two straight bullets.
//
// game::weapons::MoverBullet is driven every physics step: its velocity is the forward axis x
// Speed (units per second), or, with RigidbodyProjectile, it only turns along its velocity.
// game::MoverBullet is launched by one impulse and removed on its first collision.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace weapons {

class MoverBullet : public Weapon {
 public:
  int Lifetime = 0;  // seconds
  float Speed = 80;
  float SpeedMax = 80;
  float SpeedMult = 1;
  eng::Ref<eng::Rigidbody> bRigidbody;

  void Initialize() override;
  void PhysicsProcessing() override;

 private:
  float launchSpeed_ = -1;
};

}  // namespace weapons

class MoverBullet : public eng::Component {
 public:
  int Lifetime = 0;  // seconds
  float Speed = 50;
  float damage = 10;                // not read here
  eng::TemplateRef collisionEffect;  // not read here

  void Start() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
