#pragma once
// One weapon of a weapon set. While current (OnActive) it aims along its forward axis or through
// the screen pointer, locks on to targets when it is a seeker, reloads by itself and draws its
// crosshair and lock marks; Shoot spawns its projectiles with spread, a muzzle flash, an ejected
// casing and a sound, and counts ammunition in shots.
//
// Shot interval: a shot needs more than nextFireTime + FireRate, and each shot stores its time and
// then adds FireRate to it, so two shots are more than 2 x FireRate apart.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Texture.h"
#include "game/weapons/Weapon.h"

namespace game::weapons {

class WeaponLauncher : public Weapon {
 public:
  bool OnActive = false;          // the current weapon: aims, locks, reloads and draws
  bool OnScreenAiming = false;    // aim through the screen pointer
  eng::Vec3 TorqueSpeedAxis{0.0f};  // spin given to TorqueObject per shot, degrees per second per axis
  eng::Ref<eng::GameObject> TorqueObject;
  std::vector<eng::Ref<eng::GameObject>> MissileOuter;  // muzzle points, used in turn
  eng::TemplateRef Missile;       // the projectile
  float FireRate = 0.1f;          // seconds
  float Spread = 1;               // hundredths of the forward axis per component
  float ForceShoot = 8000;
  int NumBullet = 1;              // projectiles per shot
  int Ammo = 10;                  // shots left
  int AmmoMax = 10;
  bool InfinityAmmo = false;
  float ReloadTime = 1;           // seconds
  bool ShowHUD = true;            // draw lock marks
  int MaxAimRange = 10000;        // aiming ray length
  bool ShowCrosshair = false;
  eng::TextureHandle CrosshairTexture;     // drawn at its own pixel size
  eng::TextureHandle TargetLockOnTexture;
  eng::TextureHandle TargetLockedTexture;
  float DistanceLock = 200;
  float TimeToLock = 2;           // seconds after the last unlock before a new lock
  float AimDirection = 0.8f;      // least dot product with the forward axis to lock or mark
  bool Seeker = false;
  float SeekerDistance = 200;
  eng::TemplateRef Shell;         // ejected casing
  float ShellLifeTime = 4;
  std::vector<eng::Ref<eng::GameObject>> ShellOuter;
  int ShellOutForce = 300;
  eng::TemplateRef Muzzle;        // muzzle flash
  float MuzzleLifeTime = 2;
  std::vector<eng::AudioClipRef> SoundGun;
  eng::AudioClipRef SoundReloading;
  eng::AudioClipRef SoundReloaded;

  // Working state.
  float timetolockcount = 0;      // game time of the last unlock
  float nextFireTime = 0;
  eng::Ref<eng::GameObject> target;  // the locked target
  eng::Vec3 torqueTemp{0.0f};
  float reloadTimeTemp = 0;
  eng::Ref<eng::AudioSource> audioSource;
  bool Reloading = false;
  float ReloadingProcess = 0;     // remaining fraction of the reload: 1 at its start, 0 at its end
  eng::Vec3 AimPoint{0.0f};
  eng::Ref<eng::GameObject> AimObject;
  eng::Ref<eng::Camera> CurrentCamera;
  eng::Vec3 crosshairPos{0.0f};
  int currentOuter = 0;

  void Initialize() override;
  void PhysicsProcessing() override;
  void Processing() override;
  void OnGUI() override;

  void Shoot();
  void Unlock();

 private:
  void SpinBarrel();
  void SearchLock();
  void CheckLockLoss();
  void Reload();
  void SpawnProjectile(const eng::Vec3& position, const eng::Quat& rotation);
  void EjectCasing(int outer);
  bool AimsAtATarget() const;
  void DrawTargetLockon(eng::GameObject& aimtarget, bool locked);
  bool LockAllowed() const;

  std::string missileTag_;  // the projectile template's tag, learned from the first shot
  std::vector<eng::GameObject*> candidates_;  // reused by the lock search and the marks
};

}  // namespace game::weapons
