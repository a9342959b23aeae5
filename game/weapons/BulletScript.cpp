/*
 * Keeps a copy of the latest contact's events and replays one effect object at the first of them.
 */
#include "game/weapons/BulletScript.h"

#include "engine/core/GameObject.h"

namespace game {

void BulletScript::Start() {
  part = gameObject().GetComponent<eng::ParticleSystem>();
  // Room for 16 events up front, so contacts of up to that many need no allocation.
  collisionEvents.reserve(16);
}

void BulletScript::OnParticleCollision(eng::GameObject&, std::span<const ParticleCollisionEvent> events) {
  collisionEvents.assign(events.begin(), events.end());
  if (!hitEffect || collisionEvents.empty()) return;
  hitEffect->transform().SetPosition(collisionEvents.front().intersection);
  if (auto* effect = hitEffect->GetComponent<eng::ParticleSystem>()) effect->Play();
}

}  // namespace game
