#pragma once
// A tracked unit (a tank): it drives a loop of waypoints, pausing at "wait" points for a number of
// frames, takes damage from tank shells that touch its trigger and, at 0 health, plays one of its
// death animations at random, explodes, smokes and stays as a wreck tagged "Destroyed" without its
// movement and turret-turning components.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class UnitMovement : public eng::Component {
 public:
  // One waypoint of the route: "" to pass through, "wait" to pause there.
  struct TargetPointsPos {
    eng::Ref<eng::GameObject> pos;
    std::string act;
  };

  // The waypoint index is one byte.
  static constexpr size_t kMaxWaypoints = 256;
  static constexpr int kWaitFrames = 500;

  float m_Speed = 3;     // units per second
  float m_TurnSpeed = 1; // radians per second
  int currentHealth = 50;
  eng::AudioClipRef tankDead;
  eng::Ref<eng::ParticleSystem> m_ExplosionParticles;
  eng::Ref<eng::ParticleSystem> m_SmokeEffect;
  int DeadMax = 4;  // one more than the number of death animations
  eng::Rigidbody* m_Rigidbody = nullptr;
  eng::AudioSource* m_MovementAudio = nullptr;
  float shotDuration = 15;  // the wait a dying tank starts
  bool m_dead = false;
  eng::Animator* animator = nullptr;
  std::string animName = "Idle";
  std::string animNameOld;
  int waitPointMove = kWaitFrames;
  std::vector<TargetPointsPos> targetPointsPos;
  uint8_t sel_ltargetPointPos = 0;
  // The turret's turning component, removed with this one at death (set in the scene).
  eng::Ref<eng::Component> turretTurning;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void Move();
  void Damage(int damageAmount);
  eng::Routine hideTnak();

  // False (after an error line) when the route is longer than the one-byte index can count; the
  // route is then dropped and the tank stays idle.
  bool routeAccepted() const { return routeAccepted_; }

 private:
  void FollowRoute(float dt);

  bool routeAccepted_ = true;
};

}  // namespace game
