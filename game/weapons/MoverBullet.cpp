/*
 * Two ways to fly a bullet: the first has its velocity or its heading set anew on each physics
 * step, the second gets one impulse in Start and then coasts. Both book their own removal when
 * they begin.
 */
#include "game/weapons/MoverBullet.h"

#include "engine/core/World.h"
#include "game/weapons/Spawning.h"

namespace game {
namespace weapons {

void MoverBullet::Initialize() {
  // The -1 marks a first flight, the only time the template's Speed is stored.
  if (launchSpeed_ < 0) launchSpeed_ = Speed;
  Speed = launchSpeed_;  // a reused bullet starts at the template's speed again
  Despawn(gameObject(), static_cast<float>(Lifetime));
  bRigidbody = gameObject().GetComponent<eng::Rigidbody>();
}

void MoverBullet::PhysicsProcessing() {
  if (!bRigidbody) return;
  if (RigidbodyProjectile) {
    const eng::Vec3 velocity = bRigidbody->velocity();
    // A zero velocity has no direction to look along, so the old rotation is kept.
    if (velocity != eng::Vec3(0.0f)) transform().SetRotation(eng::math::LookRotation(velocity, eng::math::kUp));
  } else {
    bRigidbody->SetVelocity(transform().forward() * Speed);
  }
  // Tested before adding, so the last gain may pass SpeedMax by less than one step's worth.
  if (Speed < SpeedMax) Speed += SpeedMult * time().fixedDeltaTime;
}

}  // namespace weapons

void MoverBullet::Start() {
  weapons::Despawn(gameObject(), static_cast<float>(Lifetime));
  if (auto* body = gameObject().GetComponent<eng::Rigidbody>()) body->AddForce(transform().forward() * Speed, eng::ForceMode::Impulse);
}

void MoverBullet::OnCollisionEnter(const eng::Collision&) { weapons::Despawn(gameObject()); }

}  // namespace game
