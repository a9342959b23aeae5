#pragma once
// The engine hum of the flying hero: its pitch follows the engine value, up to MaxPitch.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class HelicopterSoundController : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> HelicopterSound;
  float MaxPitch = 1.2f;

  void ProgressAudio(float engineValue) {
    if (HelicopterSound) HelicopterSound->pitch = eng::math::Clamp(engineValue, 0.0f, MaxPitch);
  }
};

}  // namespace game
