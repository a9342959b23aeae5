/*
 * Runs a shell from arming to removal: Start launches a timer that enables the collider and later
 * destroys the object, while the first trigger contact ends the flight with an explosion.
 */
#include "game/weapons/Shell.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace game {

void Shell::Start() { StartCoroutine(ArmAndExpire()); }

eng::Routine Shell::ArmAndExpire() {
  co_await eng::WaitForSeconds(0.03f);
  if (auto* collider = gameObject().GetComponent<eng::Collider>()) collider->SetEnabled(true);
  co_await eng::WaitForSeconds(lifeTime);
  world().Destroy(gameObject());
}

void Shell::OnTriggerEnter(eng::Collider&) {
  // Later contacts, such as a second collider touched in the same physics step, must not replay
  // the effects.
  if (exploded_) return;
  exploded_ = true;
  if (m_ExplosionParticles) m_ExplosionParticles->Play();
  if (m_ExplosionAudio) m_ExplosionAudio->Play();
  if (auto* body = gameObject().GetComponent<eng::Rigidbody>()) body->SetVelocity(eng::Vec3(0.0f));
  if (auto* collider = gameObject().GetComponent<eng::Collider>()) collider->SetEnabled(false);
  if (auto* renderer = gameObject().GetComponent<eng::Renderer>()) renderer->SetEnabled(false);
  world().Destroy(gameObject(), 2);
}

}  // namespace game
