#pragma once
// A grounded shooter (no droid brain): while the hero is within range it plays its shooting
// animation, turns to the hero (yaw only), points its launcher at it and pulls the trigger (the
// launcher decides whether a shot leaves), with a gun sound at most every other fireRateSound.
// Once its animator reaches "Death" it stops for good.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/shared/TransformRef.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {
namespace weapons {
class WeaponLauncher;
}

class EnemyFireGrounded : public eng::Component {
 public:
  float maxRange = 400;       // compared with the squared distance to the hero
  float fireRateSound = 0.5f; // seconds
  eng::AudioClipRef gunSound;
  TransformRef mainCanvas;    // a world-space health bar turned to the hero, optional
  uint32_t layerMask = 512;   // inverted at start, not used afterwards

  eng::Ref<weapons::WeaponLauncher> wl;
  TransformRef target;
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::Animator> anime;
  bool isInRange = false;
  bool dead = false;
  bool startFire = false;
  bool triggerAnime = true;
  float nextFireTimeSound = 0;
  eng::Vec3 playerPos{0.0f};

  void Start() override;
  void Update() override;
  void StartAnimation();
  void StopAnimation();
};

}  // namespace game
