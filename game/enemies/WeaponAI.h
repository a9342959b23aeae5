#pragma once
// Base of the droid weapons: the cone-and-range test, a cooldown between shots, pitching towards
// the target, and a fire sequence that runs over the next frames. Fire sequences are small state
// machines (stepped sequences) rather than coroutines, so that a swarm firing every few seconds
// allocates nothing; they are stepped where timed sequences resume, after the frame's updates, so
// that a shot takes the same frames whether the weapon updates before or after what fires it.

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

  WeaponAI() : fireSequence_(*this) {}

  void Awake() override;
  void OnEnable() override;
  virtual void OnAwake() {}

  float fov() const override { return _fov; }
  float rangeMin() const override { return _rangeMin; }
  float rangeMax() const override { return _rangeMax; }
  bool IsInRange(eng::Transform& target) override;
  bool CanFire() const override { return !_isFiring; }
  void Fire() override;
  void Seek(eng::Transform& target) override;

  bool isFiring() const { return _isFiring; }
  // Shots this weapon has taken (each accepted Fire()).
  int shots() const { return shots_; }
  float lastFireTime() const { return _lastFireTime; }
  eng::Transform& aim() { return weaponTransform ? *weaponTransform : transform(); }

 protected:
  bool cooledDown() const { return _lastFireTime + cooldown <= time().time; }
  // The fire sequence: started by Fire, stepped once a frame after the frame's updates, from the
  // frame after.
  virtual void StartFireSequence() {}
  // Returns false when the sequence has ended. The base one waits one frame and clears firing.
  virtual bool StepFireSequence();
  void StopFiring() { _isFiring = false; }
  int shots_ = 0;

 private:
  class FireSequence final : public eng::SteppedSequence {
   public:
    explicit FireSequence(WeaponAI& weapon) : weapon_(&weapon) {}
    bool Step() override {
      weapon_->sequenceRunning_ = weapon_->StepFireSequence();
      return weapon_->sequenceRunning_;
    }

   private:
    WeaponAI* weapon_;
  };

  bool _isFiring = false;
  float _lastFireTime = 0;
  FireSequence fireSequence_;
  eng::RoutineId fireSequenceId_ = 0;
  bool sequenceRunning_ = false;  // under way, even while the weapon's object is switched off
};

}  // namespace game
