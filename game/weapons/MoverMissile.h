#pragma once
// A seeking missile: steers towards its target, drops it when it leaves the forward cone, finds
// the nearest target ahead by itself when it is a seeker, and detonates its warhead half a second
// before its lifetime ends. While it follows an object with a WeaponAlarm (the hero), that alarm
// is on; it is lowered when the missile changes target, loses it or is gone.

#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/Weapon.h"

namespace game::weapons {

class MoverMissile : public Weapon {
 public:
  float Damping = 3;                 // turn rate factor towards the target
  float Speed = 80;                  // speed factor (scaled by the step length, see PhysicsProcessing)
  float SpeedMax = 80;
  float SpeedMult = 1;               // speed factor gain per second
  eng::Vec3 Noise{20, 20, 20};       // random velocity jitter per axis
  float TargetLockDirection = 0.5f;  // least dot product between the forward axis and the target
  int DistanceLock = 70;             // search distance
  int DurationLock = 40;             // limit of the timeToRock count
  bool Seeker = false;
  float LifeTime = 5;                // seconds
  bool locked = false;
  int timeToRock = 0;
  float timeCount = 0;               // game time of launch
  eng::Ref<eng::Rigidbody> mRigidbody;

  void SetTarget(eng::GameObject* value) override;
  void Processing() override;
  void PhysicsProcessing() override;
  void OnDisable() override;

 protected:
  void OnStart() override;

 private:
  void SearchTarget();
  static void SetFollowAlarm(eng::GameObject& obj, eng::GameObject& missile, bool isBeginFollow);
  bool detonated_ = false;
  float launchSpeed_ = -1;
  std::vector<eng::GameObject*> candidates_;  // reused by every search
};

}  // namespace game::weapons
