#pragma once
// The two explosions.
//
// game::Explosion deals area damage through the record path: each time its object is enabled
// (spawned), every IHealth within effectRadius gets a DamageInfo that falls off with the squared
// distance, and rigid bodies get a sideways push.
//
// game::weapons::Explosion only pushes rigid bodies away and plays a sound; it deals no damage.
// It acts when enabled (which a fresh copy is before its first frame), so that a pooled effect
// bangs again each time it is reused. It tells the combat events of the blast in its first frame
// out.
//
// Neither goes off while a pool makes its copies (PoolWarmUp): those are switched on where they
// are made, not where anything explodes.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/weapons/BlastQuery.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

namespace game {

class IHealth;

class Explosion : public eng::Component {
 public:
  float effectRadius = 5;
  float effectDamage = 5;
  float effectForce = 5;
  uint32_t effectLayers = eng::kAllLayers;
  // The last results.
  std::vector<eng::Collider*> hits;  // valid until the end of the frame it was filled in
  eng::Ref<eng::Rigidbody> targetRigidbody;
  eng::Ref<IHealth> targetHealth;

  void OnEnable() override;

  // 1 - |offset|^2 / radius^2, clamped to 0..1; 0 for a zero radius.
  static float Falloff(const eng::Vec3& offset, float radius);

 private:
  weapons::BlastQuery blast_;
};

namespace weapons {

class Explosion : public eng::Component {
 public:
  int Force = 0;
  int Radius = 0;
  std::vector<eng::AudioClipRef> Sounds;

  void OnEnable() override;
  void Update() override;

 private:
  BlastQuery blast_;
  bool reported_ = true;  // the combat events know of this bang
};

}  // namespace weapons
}  // namespace game
