#pragma once
// Switches a pooled effect off by itself: after `lifetime` seconds, or, with untilParticlesDie,
// once its particles have died out after their emission stopped. Stepped in Update, so a reused
// effect costs no allocation.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class EffectLifetime : public eng::Component {
 public:
  float lifetime = 1;             // seconds of scaled time
  bool untilParticlesDie = false; // wait for the particles instead of the clock

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  float endsAt_ = 0;
  eng::Ref<eng::ParticleSystem> particles_;
};

}  // namespace game
