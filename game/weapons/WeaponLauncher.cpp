#include "game/weapons/WeaponLauncher.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Random.h"
#include "game/shared/CombatEvents.h"
#include "game/shared/Tags.h"
#include "game/weapons/Spawning.h"

namespace game::weapons {

// Fills in only the references that are still empty, so values set beforehand win. The owner
// defaults to the root of the launcher's hierarchy.
void WeaponLauncher::Initialize() {
  if (!Owner) Owner = transform().root().gameObject();
  if (!audioSource) {
    eng::AudioSource* own = gameObject().GetComponent<eng::AudioSource>();
    if (!own) {
      own = &gameObject().AddComponent<eng::AudioSource>();
      own->playOnAwake = false;
    }
    audioSource = own;
  }
  if (!CurrentCamera) CurrentCamera = eng::Camera::main(world());
}

void WeaponLauncher::PhysicsProcessing() {
  if (!OnActive) return;
  eng::Vec3 origin = transform().position();
  eng::Vec3 direction = transform().forward();
  if (OnScreenAiming) {
    if (!CurrentCamera) return;
    const eng::Input& input = eng::Input::Of(world());
    // A first touch takes precedence over the mouse position.
    const eng::Vec2 pointer = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
    const eng::Ray ray = CurrentCamera->ScreenPointToRay(pointer);
    origin = ray.origin;
    direction = ray.direction;
  }
  const float range = static_cast<float>(MaxAimRange);
  eng::RaycastHit hit;
  if (eng::Physics::Raycast(origin, direction, hit, range)) {
    // When the ray hits one of the launcher's own projectiles, the previous aim stays; otherwise
    // the aim would jump to a missile flying ahead. Until the first shot the tag is empty and this
    // test is skipped.
    if (!Missile || (!missileTag_.empty() && hit.collider->gameObject().tag == missileTag_)) return;
    AimPoint = hit.point;
    AimObject = hit.collider->gameObject();
  } else {
    AimPoint = origin + direction * range;
    AimObject = nullptr;
  }
}

// The loss check follows the search, so a lock taken this frame is tested against range and cone
// at once.
void WeaponLauncher::Processing() {
  if (!OnActive) return;
  SpinBarrel();
  if (Seeker) SearchLock();
  CheckLockLoss();
  Reload();
}

void WeaponLauncher::SpinBarrel() {
  if (!TorqueObject) return;
  const float dt = time().deltaTime;
  TorqueObject->transform().Rotate(torqueTemp * dt);
  // The spin fades by the fraction dt each frame: at dt 0.02, 50 degrees per second turns the
  // object by 1 degree and drops to 49.
  torqueTemp = eng::math::Lerp(torqueTemp, eng::Vec3(0.0f), dt);
}

void WeaponLauncher::SearchLock() {
  const eng::Vec3 own = transform().position();
  const eng::Vec3 forward = transform().forward();
  for (const std::string& targetTag : TargetTag) {
    world().FindGameObjectsWithTag(targetTag, candidates_);
    if (candidates_.empty()) continue;
    float best = SeekerDistance;
    // An aimed-at object with this tag replaces the search for the tag, even when it is too far
    // away or locking is not yet allowed.
    if (AimObject && AimObject->tag == targetTag) {
      const float d = eng::math::Distance(own, AimObject->transform().position());
      if (d < best && d < DistanceLock && LockAllowed()) target = AimObject;
      continue;
    }
    for (eng::GameObject* candidate : candidates_) {
      const eng::Vec3 to = candidate->transform().position();
      const float dot = eng::math::Dot(eng::math::Normalized(to - own), forward);
      const float d = eng::math::Distance(own, to);
      // Picks the nearest candidate inside the cone; a least dot product of 0.8 means about 37
      // degrees either side of forward. The distance limit starts afresh for each tag, so a later
      // tag's candidate replaces an earlier one.
      if (dot >= AimDirection && d < best && d < DistanceLock && LockAllowed()) {
        target = candidate;
        best = d;
      }
    }
  }
}

void WeaponLauncher::CheckLockLoss() {
  if (!target) return;
  const eng::Vec3 to = target->transform().position() - transform().position();
  const bool outOfRange = eng::math::Distance(target->transform().position(), transform().position()) > DistanceLock;
  const bool outOfCone = !(eng::math::Dot(transform().forward(), eng::math::Normalized(to)) > AimDirection);
  // A target switched off (gone back to its pool, or a wreck put away) is no target any more.
  const bool gone = !target->activeInHierarchy();
  if (outOfRange || outOfCone || gone) Unlock();
}

void WeaponLauncher::Reload() {
  const float now = time().time;
  if (Reloading) {
    // With ReloadTime 2 and a start at 10, the value at 10.5 is 0.75. The test for zero avoids a
    // division by zero.
    ReloadingProcess = ReloadTime > 0 ? (reloadTimeTemp + ReloadTime - now) / ReloadTime : 0;
    if (now >= reloadTimeTemp + ReloadTime) {
      Reloading = false;
      Ammo = AmmoMax;
      if (SoundReloaded && audioSource) audioSource->PlayOneShot(SoundReloaded);
    }
  } else if (Ammo <= 0) {
    // Starting a reload drops the lock, which also restarts the TimeToLock wait.
    Unlock();
    Reloading = true;
    reloadTimeTemp = now;
    if (SoundReloading && audioSource) audioSource->PlayOneShot(SoundReloading);
  }
}

// Stamps the time even when nothing was locked, because LockAllowed counts its wait from here.
void WeaponLauncher::Unlock() {
  timetolockcount = time().time;
  target = nullptr;
}

void WeaponLauncher::Shoot() {
  const float now = time().time;
  if (InfinityAmmo) Ammo = 1;
  else if (Ammo < 1) return;
  if (now <= nextFireTime + FireRate) return;
  nextFireTime = now;
  torqueTemp = TorqueSpeedAxis;
  --Ammo;

  const int outer = MissileOuter.empty() ? 0 : currentOuter % static_cast<int>(MissileOuter.size());
  eng::GameObject* outerObject = MissileOuter.empty() ? nullptr : MissileOuter[static_cast<size_t>(outer)].get();
  // A muzzle point that is gone: fire from the launcher.
  eng::Transform* muzzlePoint = outerObject ? &outerObject->transform() : &transform();  // a muzzle point that is gone: fire from the launcher
  const eng::Vec3 position = muzzlePoint->position();
  const eng::Quat rotation = muzzlePoint->rotation();

  if (Muzzle) {
    if (eng::GameObject* flash = Spawn(Muzzle, position, rotation, muzzlePoint)) Despawn(*flash, MuzzleLifeTime);
  }
  for (int i = 0; i < NumBullet && Missile; ++i) SpawnProjectile(position, rotation);
  EjectCasing(outer);
  if (!MissileOuter.empty()) currentOuter = (outer + 1) % static_cast<int>(MissileOuter.size());
  if (!SoundGun.empty() && audioSource) {
    audioSource->PlayOneShot(SoundGun[static_cast<size_t>(eng::Random::Game().Range(0, static_cast<int>(SoundGun.size())))]);
  }
  nextFireTime += FireRate;
  combat::ReportShotFired(Owner && Owner->CompareTag(tags::Player));
}

void WeaponLauncher::SpawnProjectile(const eng::Vec3& position, const eng::Quat& rotation) {
  eng::Random& random = eng::Random::Game();
  const eng::Vec3 spread(random.Range(-Spread, Spread), random.Range(-Spread, Spread), random.Range(-Spread, Spread));
  // With Spread 1 each component shifts by at most 0.01, roughly half a degree. The base is the
  // launcher's forward axis, not the muzzle's.
  const eng::Vec3 direction = transform().forward() + spread / 100.0f;
  eng::GameObject* projectile = Spawn(Missile, position, rotation);
  if (!projectile) return;
  missileTag_ = projectile->tag;
  if (DamageBase* warhead = projectile->GetComponent<DamageBase>()) {
    warhead->Owner = Owner;
    warhead->TargetTag = TargetTag;
    warhead->IgnoreTag = IgnoreTag;
  }
  if (Weapon* mover = projectile->GetComponent<Weapon>()) {
    mover->Owner = Owner;
    mover->SetTarget(target.get());
    mover->TargetTag = TargetTag;
    mover->IgnoreTag = IgnoreTag;
  }
  // Replaces the muzzle rotation used for spawning, so the projectile faces its scattered
  // direction.
  projectile->transform().SetRotation(eng::math::LookRotation(direction, eng::math::kUp));
  if (!RigidbodyProjectile) return;
  if (eng::Rigidbody* body = projectile->GetComponent<eng::Rigidbody>()) {
    // The owner's velocity is set before the push, so the shot leaves relative to a moving owner.
    // An owner without a body leaves just the push.
    if (eng::Rigidbody* ownerBody = Owner ? Owner->GetComponent<eng::Rigidbody>() : nullptr) body->SetVelocity(ownerBody->velocity());
    body->AddForce(direction * ForceShoot);
  }
}

void WeaponLauncher::EjectCasing(int outer) {
  if (!Shell) return;
  eng::Transform* point = &transform();
  // Exit points pair with muzzle points by index; a missing partner falls back to the launcher
  // itself.
  if (!ShellOuter.empty() && outer < static_cast<int>(ShellOuter.size()) && ShellOuter[static_cast<size_t>(outer)]) {
    point = &ShellOuter[static_cast<size_t>(outer)]->transform();
  }
  eng::GameObject* casing = Spawn(Shell, point->position(), eng::Random::Game().Rotation());
  if (!casing) return;
  Despawn(*casing, ShellLifeTime);
  if (eng::Rigidbody* body = casing->GetComponent<eng::Rigidbody>()) {
    body->AddForce(point->forward() * static_cast<float>(ShellOutForce));
  }
}

}  // namespace game::weapons

namespace game::weapons {

// The stamp starts at 0, so with TimeToLock 2 no lock is possible in the first two seconds of game
// time.
bool WeaponLauncher::LockAllowed() const { return time().time > timetolockcount + TimeToLock; }

}  // namespace game::weapons
