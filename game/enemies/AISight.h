#pragma once
// A droid's eye and ear: where the hero is, whether it can be seen (cone, range and a clear ray)
// or heard. The hero is the object tagged "Player" when the sight starts; one found later is not
// followed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "game/shared/TransformRef.h"

namespace eng {
class Collider;
class PhysicsWorld;
class Rigidbody;
}  // namespace eng

namespace game {

class IHealth;

class AISight : public eng::Component {
 public:
  TransformRef sight;  // the eye; the own transform when not set
  float FOV = 110;                 // degrees
  float rangeMax = 1000;
  float rangeMin = 0;
  float hearingRange = 30;
  eng::Ref<eng::Collider> playerCollider;
  eng::Ref<eng::Rigidbody> playerRigidbody;
  eng::Ref<IHealth> playerHealth;
  eng::RaycastHit hit;  // the last ray hit of the visibility test

  void Awake() override;
  void Start() override;

  eng::Transform* player() const;
  // Cone and range test, then a ray from the eye that must meet the hero's own root collider.
  bool playerVisible();
  bool CanSeePlayer() { return playerVisible(); }
  bool CanHearPlayer() const;
  bool IsPlayerDead() const;
  // Whether the hero's collider and rigid body were found (the behaviours need both).
  bool hasPlayer() const { return playerCollider && playerRigidbody && player(); }
  eng::Vec3 playerCenter() const;
  eng::Vec3 playerDirection() const;
  eng::Vec3 playerDirectionHorizontal() const;
  eng::Vec3 playerVelocity() const;
  // The direction to a point `offsetFromTarget` short of the hero, measured horizontally.
  eng::Vec3 GetPlayerNearestDirection(float offsetFromTarget) const;

  // Looks the hero up now (the sight does so once, before its first frame).
  void FindPlayer();

 private:
  eng::Ref<eng::GameObject> _player;
  eng::Ref<eng::Rigidbody> ownBody_;  // the droid's own body, which the ray passes through
  eng::PhysicsWorld* physics_ = nullptr;  // owned by the world, which outlives its components
};

}  // namespace game
