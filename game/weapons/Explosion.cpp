#include "game/weapons/Explosion.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Random.h"
#include "game/shared/CombatEvents.h"
#include "game/shared/IHealth.h"
#include "game/shared/PoolWarmUp.h"

namespace game {

// Works on squared lengths, so no root is taken: with radius 5 an offset of length 3 gives 1 -
// 9/25 = 0.64, and 5 or more gives 0. The zero test avoids 0/0 when offset and radius are both
// zero.
float Explosion::Falloff(const eng::Vec3& offset, float radius) {
  if (radius == 0) return 0;
  return eng::math::Clamp01(1 - eng::math::Dot(offset, offset) / (radius * radius));
}

void Explosion::OnEnable() {
  if (PoolWarmUp::Running()) {  // a copy being made, not a blast: only get the buffers ready
    blast_.Reserve();
    hits.reserve(blast_.capacity());
    return;
  }
  const eng::Vec3 centre = transform().position();
  const std::span<eng::Collider* const> found =
      blast_.Find(world(), centre, effectRadius, effectLayers, eng::QueryTriggerInteraction::UseGlobal);
  hits.assign(found.begin(), found.end());  // within its capacity once warm
  blast_.Settle();
  for (eng::Collider* hit : hits) {
    if (hit->isTrigger) continue;
    const eng::Vec3 offset = hit->transform().position() - centre;
    // Measured to the object's position, not its nearest surface, so a large collider can be found
    // by the query and still get 0. Its IHealth is then told of a hit of zero damage.
    const float falloff = Falloff(offset, effectRadius);
    targetHealth = hit->gameObject().GetComponent<IHealth>();
    if (targetHealth) {
      targetHealth->OnDamage(DamageInfo(DamageType::Explosion, falloff * effectDamage, -transform().forward()));
    }
    targetRigidbody = hit->attachedRigidbody();
    if (targetRigidbody) {
      // The offset is not normalized, so the push is zero at the centre and at the rim: with
      // radius and force 5, an offset of 3 gives 3 * 0.64 * 5 = 9.6.
      eng::Vec3 push = offset * falloff * effectForce;
      // Flattened only after the falloff is taken, so a height difference still weakens the push.
      push.y = 0;
      targetRigidbody->AddForce(push, eng::ForceMode::Impulse);
    }
  }
}

namespace weapons {

void Explosion::Update() {
  if (reported_) return;
  reported_ = true;
  combat::ReportBlast(transform().position(), static_cast<float>(Radius));
}

void Explosion::OnEnable() {
  if (PoolWarmUp::Running()) {  // a copy being made, not a bang: only get the buffer ready
    blast_.Reserve();
    return;
  }
  // Set after the warm-up return, so a copy that is only being warmed keeps the flag true and
  // reports no blast.
  reported_ = false;
  const eng::Vec3 centre = transform().position();
  const std::span<eng::Collider* const> found =
      blast_.Find(world(), centre, static_cast<float>(Radius), eng::kAllLayers, eng::QueryTriggerInteraction::UseGlobal);
  if (!Sounds.empty()) {
    const int pick = eng::Random::Game().Range(0, static_cast<int>(Sounds.size()));
    eng::Audio::Of(world()).PlayClipAtPoint(Sounds[static_cast<size_t>(pick)], centre);
  }
  for (eng::Collider* c : found) {
    if (eng::Rigidbody* body = c->attachedRigidbody()) {
      body->AddExplosionForce(static_cast<float>(Force), centre, static_cast<float>(Radius), 3.0f);
    }
  }
  // The loop above reads the query's own span without copying it, so the query is settled only
  // after the last use.
  blast_.Settle();
}

}  // namespace weapons
}  // namespace game
