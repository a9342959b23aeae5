#pragma once
// The shell gun: fire() launches one shell from Gun_End upwards with a random scatter, puffs the
// barrel smoke and plays the shot. Called by scene content (an animation event).

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class weaponFire : public eng::Component {
 public:
  eng::TemplateRef Shell;
  eng::Ref<eng::GameObject> Gun_End;  // the muzzle
  float shellSpeed = 500;
  float randomDir = 20;
  eng::Ref<eng::ParticleSystem> m_smokeBarrel;
  eng::Ref<eng::AudioSource> m_AudioSource;
  eng::AudioClipRef soundFire;

  void fire();
};

}  // namespace game
