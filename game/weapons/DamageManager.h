#pragma once
// The hero's hit points, kept in an on-screen slider (the slider's range fixes the maximum). Takes
// the message "ApplyDamage"; at zero it spawns its effect, removes the hero, loses the level
// (reason 2) and sends "OnDead", once: a dead hero takes no further hits, nor does one whose
// slider other code has taken below zero. PlayerDamageManager
// also takes GroundDamage when the hero's trigger touches the ground.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Slider.h"
#include "game/shared/CallbackList.h"

namespace game::weapons {

class DamageManager : public eng::Component {
 public:
  DamageManager();

  std::vector<eng::AudioClipRef> HitSound;  // one is played per hit
  eng::TemplateRef Effect;                  // spawned once on death
  eng::Ref<eng::Slider> healthSlider;       // shows the hit points; read back on every hit
  float HP = 200;                           // replaced by the slider's value before the first frame
  float _fullHP = 0;
  CallbackList<float> OnHPChanged;          // told HP / full after every accepted hit

  void Start() override;
  void ApplyDamage(int damage);
  float GetHPPercentValue() const { return _fullHP > 0 ? HP / _fullHP : 0.0f; }

 protected:
  void Dead();

 private:
  bool dead_ = false;  // set once, at zero hit points; every later hit is ignored
};

class PlayerDamageManager : public DamageManager {
 public:
  int GroundDamage = 50;
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game::weapons
