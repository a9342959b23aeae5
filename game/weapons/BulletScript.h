#pragma once
// Hit effect for bullets emitted as particles: when a particle hits another object, the hit
// effect moves to the first intersection and plays. No damage is dealt here.

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// One particle's contact with an object, as the particle system reports it.
struct ParticleCollisionEvent {
  eng::Vec3 intersection{0.0f};
  eng::Vec3 normal{0.0f};
  eng::Vec3 velocity{0.0f};
};

class BulletScript : public eng::Component {
 public:
  float damage = 0;                      // not read
  eng::Ref<eng::GameObject> hitEffect;    // an effect object with a particle system
  eng::Ref<eng::ParticleSystem> part;    // the own particle system
  std::vector<ParticleCollisionEvent> collisionEvents;  // reused

  void Start() override;
  // This system's particles hit `other` (the events of that contact, first one first).
  void OnParticleCollision(eng::GameObject& other, std::span<const ParticleCollisionEvent> events);
};

}  // namespace game
