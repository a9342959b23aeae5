#include "game/hero/UnitMovement.h"

#include <string>

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/shared/CombatEvents.h"
#include "game/weapons/Shell.h"

namespace game {

void UnitMovement::Awake() {
  m_Rigidbody = gameObject().GetComponent<eng::Rigidbody>();
  animator = gameObject().GetComponent<eng::Animator>();
}

void UnitMovement::Start() {
  // One key for every tank still driving (a wreck has lost this component and leaves the list).
  eng::StateReport::Add("tanks", [] {
    nlohmann::ordered_json tanks = nlohmann::ordered_json::array();
    eng::World* world = eng::World::Current();
    if (!world) return tanks;
    for (const UnitMovement* unit : world->FindObjectsOfType<UnitMovement>()) {
      // A tank killed in this frame is still in the world until the frame ends, so the flag is
      // needed to leave it out.
      if (unit->m_dead) continue;
      const eng::Vec3 at = unit->transform().position();
      auto round2 = [](float v) { return std::round(double(v) * 100) / 100; };
      tanks.push_back({{"name", unit->name()},
                       {"health", unit->currentHealth},
                       {"waypoint", unit->sel_ltargetPointPos},
                       {"position", {round2(at.x), round2(at.y), round2(at.z)}}});
    }
    return tanks;
  });
  // The route index is stored through a cast to uint8_t and cannot go beyond 255, so the route
  // length needs a limit.
  if (targetPointsPos.size() > kMaxWaypoints) {
    eng::Log::Error("Tank " + name() + ": a route of " + std::to_string(targetPointsPos.size()) +
                    " waypoints is more than " + std::to_string(kMaxWaypoints) + "; it stays idle");
    targetPointsPos.clear();
    routeAccepted_ = false;
  }
}

void UnitMovement::Update() {
  if (m_dead) return;
  FollowRoute(time().deltaTime);
  // The animator is written only when the name changes, not every frame.
  if (animName != animNameOld) {
    animNameOld = animName;
    if (animator) animator->SetBool(animName, true);  // the previous animation's bool stays set
  }
}

namespace {

// Whether the flat direction `ahead` points the opposite way from the flat `forward`, so closely
// that no turn about the vertical leads from one to the other.
bool StraightBehind(const eng::Vec3& forward, const eng::Vec3& ahead) {
  const float lengths = eng::math::Magnitude(forward) * eng::math::Magnitude(ahead);
  if (lengths < 1e-6f) return false;
  return eng::math::Dot(forward, ahead) < 0 && std::fabs(eng::math::Cross(forward, ahead).y) < 1e-4f * lengths;
}

}  // namespace

void UnitMovement::FollowRoute(float dt) {
  if (targetPointsPos.empty()) return;
  if (sel_ltargetPointPos >= targetPointsPos.size()) sel_ltargetPointPos = 0;
  TargetPointsPos& point = targetPointsPos[sel_ltargetPointPos];
  if (!point.pos) return;
  eng::Transform& tank = transform();
  const eng::Vec3 toPoint = point.pos->transform().position() - tank.position();
  if (eng::math::SqrMagnitude(toPoint) > 10) {
    animName = "MoveForward";
    const float turn = m_TurnSpeed * dt;
    eng::Vec3 forward = tank.forward();
    forward.y = 0;
    eng::Vec3 ahead = toPoint;
    ahead.y = 0;
    eng::Vec3 heading;
    if (StraightBehind(forward, ahead)) {
      // Turning towards a point straight behind has no way round of its own (in space it would
      // tip the tank over, which the flat rotation undoes): it turns right.
      heading = eng::math::AngleAxis(turn * eng::math::kRad2Deg, eng::math::kUp) * forward;
    } else {
      // On the ground: the waypoint's height is not a way to turn.
      heading = eng::math::RotateTowards(forward, ahead, turn, 0);
    }
    heading.y = 0;
    if (eng::math::SqrMagnitude(heading) > 1e-12f) tank.SetRotation(eng::math::LookRotation(heading));
    return;
  }
  if (targetPointsPos.size() < 2) return;
  if (point.act.empty() || waitPointMove == 0) {
    waitPointMove = kWaitFrames;
    sel_ltargetPointPos = static_cast<uint8_t>((sel_ltargetPointPos + 1) % targetPointsPos.size());
  } else if (point.act == "wait") {
    if (waitPointMove > 0) --waitPointMove;
    animName = "Idle";
  }
}

void UnitMovement::FixedUpdate() {
  if (!m_dead && animName == "MoveForward") Move();
}

void UnitMovement::Move() {
  if (!m_Rigidbody) return;
  m_Rigidbody->MovePosition(m_Rigidbody->position() + transform().forward() * m_Speed * time().deltaTime);
}

void UnitMovement::OnTriggerEnter(eng::Collider& other) {
  // A second shell can strike before the component is removed at the end of the frame; the flag
  // keeps it from running the death sequence again.
  if (m_dead || !other.gameObject().CompareTag("Shell")) return;
  const Shell* shell = other.gameObject().GetComponent<Shell>();
  if (!shell) return;
  Damage(shell->shellDamage);
  // This must follow Damage, so that m_dead tells whether this very hit destroyed the tank.
  combat::ReportEnemyHit(transform().position(), m_dead);  // shells are the mech's, the hero's
}

// Health may fall below zero: 30 less 40 is -10, and exactly 0 is also death. Damage does not test
// m_dead itself, so callers have to.
void UnitMovement::Damage(int damageAmount) {
  currentHealth -= damageAmount;
  if (currentHealth > 0) return;
  m_dead = true;
  const int n = eng::Random::Game().Range(1, DeadMax);
  if (animator) animator->SetBool("Dead" + std::to_string(n), true);
  m_MovementAudio = gameObject().GetComponent<eng::AudioSource>();
  if (m_MovementAudio) {
    m_MovementAudio->clip = tankDead;
    m_MovementAudio->Play();
  }
  gameObject().tag = "Destroyed";
  eng::Log::Info("Tank destroyed: " + name());
  // This removes the component and not the object, so the wreck stays in the scene; the turret's
  // component goes the same way.
  world().Destroy(*this);  // at the end of this frame
  if (eng::Component* turret = turretTurning.get()) world().Destroy(*turret);
  if (m_ExplosionParticles) m_ExplosionParticles->Play();
  if (m_SmokeEffect) {
    m_SmokeEffect->gameObject().SetActive(true);
    m_SmokeEffect->Play();
  }
  StartCoroutine(hideTnak());
}

eng::Routine UnitMovement::hideTnak() {
  co_await eng::WaitForSeconds(shotDuration);  // nothing follows; the removal ends it first
}

}  // namespace game
