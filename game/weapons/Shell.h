#pragma once
// A mortar or tank shell, tagged "Shell": its collider is armed 0.03 s after launch; on its first
// trigger contact it plays its explosion, stops and hides, and is gone 2 s later. The tracked unit
// it hits reads shellDamage in the same contact.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class Shell : public eng::Component {
 public:
  float lifeTime = 2;  // seconds after arming
  int shellDamage = 10;
  eng::Ref<eng::ParticleSystem> m_ExplosionParticles;
  eng::Ref<eng::AudioSource> m_ExplosionAudio;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine ArmAndExpire();
  bool exploded_ = false;
};

}  // namespace game
