#pragma once
// A droid's brain, on a child of the droid's root. Its activity state lives in the brain's
// animator: the bool "active" asks for activity, and the base-layer states "Base Layer.Inactive"
// and "Base Layer.Active" are the two resting states (the power-up and power-down between them are
// content). Steering, aiming, firing, motor forces and damage all wait for "Base Layer.Active".
//
// The brain switches between its two behaviours: the attack one once the hero is spotted (its root
// collider entered the brain's trigger, or the droid survived a hit) and the return one when the
// attack gives the hero up.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/enemies/IMovementMotor.h"
#include "game/shared/IWeapon.h"

namespace eng {
class Animator;
class NavMeshAgent;
}  // namespace eng

namespace game {

class AIActivator;
class AIBehaviour;
class AISight;

class AI : public eng::Component {
 public:
  eng::Ref<AIBehaviour> behaviourOnSpotted;
  eng::Ref<AIBehaviour> behaviourOnLostTrack;
  eng::Ref<AIActivator> activator;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(eng::Collider& other) override;

  void Activate(bool active);
  bool IsActive() const;
  bool IsReady() const;
  bool IsOffline() const;
  bool IsAttacking() const;
  bool IsReturning() const;
  bool SupportsNavMesh() const { return static_cast<bool>(_agent); }
  bool CanSeePlayer() const;
  void OnSpotted();
  void OnLostTrack();

  // Fills the references below once (at creation, or on the first use before it).
  void FindReferences();

  eng::Transform* character() const { return _character.get() ? &_character->transform() : nullptr; }
  const eng::Vec3& spawnPos() const { return _spawnPos; }
  void SetSpawnPos(const eng::Vec3& p) { _spawnPos = p; }
  eng::Animator* animator() const { return _animator.get(); }
  AISight* sight() const { return _sight.get(); }
  IMovementMotor* motor() const { return _motor.get(); }
  IWeapon* weapon() const { return _weapon.get(); }
  eng::NavMeshAgent* agent() const { return _agent.get(); }
  void SetMotor(IMovementMotor* m) { _motor = m; }
  void SetWeapon(IWeapon* w) { _weapon = w; }

 private:
  void WarnAboutMissingParts();

  eng::Ref<eng::GameObject> _character;
  eng::Vec3 _spawnPos{0.0f};
  eng::Ref<eng::Animator> _animator;
  eng::Ref<AISight> _sight;
  eng::Ref<IMovementMotor> _motor;
  eng::Ref<IWeapon> _weapon;
  eng::Ref<eng::NavMeshAgent> _agent;
  bool referencesFound_ = false;
};

}  // namespace game
