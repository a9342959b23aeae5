#include "game/weapons/DamageManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/shared/CombatEvents.h"
#include "game/shared/FloatText.h"
#include "game/shared/Messages.h"
#include "game/shared/Session.h"
#include "game/shared/Tags.h"
#include "game/weapons/Spawning.h"

namespace game::weapons {
DamageManager::DamageManager() { OnMessage(std::string(messages::ApplyDamage), &DamageManager::ApplyDamage); }

void DamageManager::Start() {
  if (!healthSlider) {
    eng::Log::Warning("DamageManager: no health slider; hit points stay at " + FloatText(HP));
    _fullHP = HP;
    return;
  }
  eng::Log::Info("Health Slider Eagle " + FloatText(healthSlider->value()));
  if (healthSlider->value() <= 0) {
    // A slider that cannot hold hit points would kill the hero on the first hit.
    eng::Log::Warning("DamageManager: the health slider reads " + FloatText(healthSlider->value()) +
                      "; give it a positive range. Hit points stay at " + FloatText(HP));
    healthSlider = nullptr;
    _fullHP = HP;
    return;
  }
  HP = _fullHP = healthSlider->value();
}

void DamageManager::ApplyDamage(int damage) {
  // A dead hero is being taken down at the end of the frame: a hit in the meantime (a blast's
  // second collider, a burst landing with the killing shot) neither hurts nor heals it, nor makes it
  // die again.
  if (dead_) return;
  if (healthSlider) HP = healthSlider->value();
  // A bar that other code has taken below zero holds no hit points to lose: the hit is ignored.
  if (HP < 0) return;
  if (!HitSound.empty()) {
    const int pick = eng::Random::Game().Range(0, static_cast<int>(HitSound.size()));
    eng::Audio::Of(world()).PlayClipAtPoint(HitSound[static_cast<size_t>(pick)], transform().position());
  }
  HP = eng::math::Clamp(HP - static_cast<float>(damage), 0.0f, _fullHP);
  if (healthSlider) healthSlider->SetValue(HP);
  eng::Log::Info("Eagle health " + FloatText(HP));
  OnHPChanged.Invoke(_fullHP > 0 ? HP / _fullHP : 0.0f);
  combat::ReportHeroHurt(static_cast<float>(damage), _fullHP > 0 ? HP / _fullHP : 0.0f);
  if (HP == 0) Dead();
}

void DamageManager::Dead() {
  dead_ = true;
  if (Effect) {
    Spawn(Effect, transform().position(), transform().rotation());
    Effect = {};
  }
  world().Destroy(gameObject());
  Session().GameLoose(LossReason::Destroyed);
  gameObject().SendMessage(messages::OnDead);
}

void PlayerDamageManager::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag == tags::Ground) ApplyDamage(GroundDamage);
}

}  // namespace game::weapons
