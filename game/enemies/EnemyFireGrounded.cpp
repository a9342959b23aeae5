/*
 * Looks the hero up afresh each frame and lets the squared distance choose between shooting and
 * idling. In range, the shooting flag goes up, the launcher is aimed and triggered, the body turns
 * and the gun sound is timed. Out of range, the flag drops and the frame ends there.
 */
#include "game/enemies/EnemyFireGrounded.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/shared/Tags.h"
#include "game/weapons/WeaponLauncher.h"

namespace game {
namespace {
const int kShoot = eng::Animator::StringToHash("Shoot");
const int kDeath = eng::Animator::StringToHash("Death");
}  // namespace

void EnemyFireGrounded::Start() {
  wl = gameObject().GetComponentInChildren<weapons::WeaponLauncher>();
  if (eng::GameObject* hero = world().FindWithTag(tags::Player)) target = hero->transform();
  audioSource = gameObject().GetComponent<eng::AudioSource>();
  anime = gameObject().GetComponent<eng::Animator>();
  layerMask = ~layerMask;
}

void EnemyFireGrounded::Update() {
  eng::GameObject* hero = world().FindWithTag(tags::Player);
  if (!hero) return;
  target = hero->transform();
  const eng::Vec3 heroAt = hero->transform().position();
  if (eng::Transform* canvas = mainCanvas.get()) canvas->LookAt(heroAt);
  playerPos = heroAt - transform().position();
  // Both sides are squared: the default 400 means 20 units.
  if (eng::math::SqrMagnitude(playerPos) < maxRange) {
    isInRange = true;
    StartAnimation();
    eng::Animator* a = anime.get();
    // Disabling stops later updates, while `dead` keeps the rest of this one from turning the
    // body.
    if (a && a->GetCurrentAnimatorStateInfo(0).shortNameHash == kDeath) {
      SetEnabled(false);
      dead = true;
    } else if (weapons::WeaponLauncher* launcher = wl.get()) {
      launcher->transform().LookAt(heroAt);
      launcher->Shoot();
    }
  } else {
    isInRange = false;
    StopAnimation();
    return;
  }
  if (!dead) {
    transform().LookAt(heroAt);
    // LookAt also tilts towards a higher or lower hero; zeroing pitch and roll keeps the body
    // upright.
    transform().SetEulerAngles(eng::Vec3(0, transform().eulerAngles().y, 0));
  }
  const float now = time().time;
  if (now > nextFireTimeSound + fireRateSound) {
    nextFireTimeSound = now;
    if (eng::AudioSource* source = audioSource.get()) source->PlayOneShot(gunSound);
    // With 0.5, a sound at 10 s stores 10.5, and the next needs a time past 11, so the gap is
    // twice fireRateSound.
    nextFireTimeSound += fireRateSound;
  }
  if (triggerAnime) {
    triggerAnime = false;
    StartAnimation();
  }
}

void EnemyFireGrounded::StartAnimation() {
  startFire = true;
  if (eng::Animator* a = anime.get()) a->SetBool(kShoot, true);
}

void EnemyFireGrounded::StopAnimation() {
  startFire = false;
  if (eng::Animator* a = anime.get()) a->SetBool(kShoot, false);
  triggerAnime = true;
}

}  // namespace game
