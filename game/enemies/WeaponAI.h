#pragma once
// Base of the droid weapons: the cone-and-range test, a cooldown between shots, pitching towards
// the target, and a fire sequence that runs over the next frames. Fire sequences are small state
// machines stepped in Update rather than timed routines, so that a swarm firing every few seconds
// allocates nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/shared/IWeapon.h"
#include "game/shared/TransformRef.h"

namespace eng {
class Animator;
}

namespace game {

class WeaponAI : public eng::Component, public IWeapon {
 public:
  TransformRef weaponTransform;  // aims; its forward is the line of fire (the own transform if unset)
  float cooldown = 2;            // seconds between shots
  bool seek = false;             // pitch towards the target
  float seekSpeed = 0;           // not consulted
  float seekMaxAngle = 30;       // degrees
  eng::Ref<eng::Animator> _animator;  // optional: gets the trigger "fire"
  float _rangeMax = 1000;
  float _rangeMin = 1;
  float _fov = 180;  // degrees

  void Awake() override;
  void Update() override;
  virtual void OnAwake() {}

  float fov() const override { return _fov; }
  float rangeMin() const override { return _rangeMin; }
  float rangeMax() const override { return _rangeMax; }
  bool IsInRange(eng::Transform& target) override;
  bool CanFire() const override { return !_isFiring; }
  void Fire() override;
  void Seek(eng::Transform& target) override;

  bool isFiring() const { return _isFiring; }
  float lastFireTime() const { return _lastFireTime; }
  eng::Transform& aim() { return weaponTransform ? *weaponTransform : transform(); }

 protected:
  bool cooledDown() const { return _lastFireTime + cooldown <= time().time; }
  // The fire sequence: started by Fire, stepped once a frame from the frame after.
  virtual void StartFireSequence() {}
  // Returns false when the sequence has ended. The base one waits one frame and clears firing.
  virtual bool StepFireSequence();
  void StopFiring() { _isFiring = false; }

 private:
  bool _isFiring = false;
  float _lastFireTime = 0;
  int fireFrame_ = -1;
  bool sequenceRunning_ = false;
};

}  // namespace game
