/*
 * Flies a rigid body from action codes in two phases. ApplyPhysicActions updates the engine force,
 * height setting and control value, and in slow mode pushes the body directly; ProcessingPhysics
 * then turns that state into lift, thrust, yaw and tilt. The ground flag found during lift is what
 * the next batch of codes is checked against. InitializeModel has to run first, because both
 * phases do nothing until the settings are cached.
 */
#include "game/hero/HelicopterPhysicsModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace game {
namespace {

using eng::math::Clamp;
using eng::math::Lerp;

// The return-to-centre step of one axis of the control value.
float Recentre(float value, float step) { return value > 0 ? -step : (value < 0 ? step : 0.0f); }

}  // namespace

const HelicopterPhysicSettings* HelicopterPhysicsModel::settings() const {
  const auto* helicopter = dynamic_cast<const HelicopterPhysicSettings*>(PhysicSettings.get());
  if (!helicopter) eng::Log::Error("No compatible type");
  return helicopter;
}

// Only the upper end is limited here; the code that lowers the force keeps it at 0 or more itself.
// Before set-up the limit comes from default-constructed settings.
void HelicopterPhysicsModel::SetEngineForce(float value) {
  const float max = settings_ ? settings_->EngineForceMax : HelicopterPhysicSettings().EngineForceMax;
  engineForce = std::min(value, max);
}

float HelicopterPhysicsModel::EngineValue() const {
  // The engine force as a fraction of its maximum; a maximum of 0 yields 0 instead of a division
  // by zero.
  return settings_ && settings_->EngineForceMax != 0 ? engineForce / settings_->EngineForceMax : 0.0f;
}

float HelicopterPhysicsModel::Lift(float heightSetting, float height) {
  // The setting 0 at height 0 would be 0 / 0: there is nothing to pull towards, so no lift.
  if (!(heightSetting > 0)) return 0;
  // With a setting of 100 and a height of 30, c is 0.3 and the lift 70. The clamp stops the lift
  // from turning negative above the setting.
  const float c = eng::math::Clamp01(height / heightSetting);
  return heightSetting * (1 - c);
}

void HelicopterPhysicsModel::InitializeModel(eng::Transform& player) {
  PlayerPhysicsModel::InitializeModel(player);
  // Must precede SetEngineForce, which takes its maximum from the cached settings.
  settings_ = settings();
  currentHeightForce = 0;
  SetEngineForce(60);
  // Starting the setting at the craft's own height makes the initial Lift 0 until the setting is
  // raised or the craft drops.
  currentHeightForce = player.position().y;
}

void HelicopterPhysicsModel::ApplyPhysicActions(const ActionList& actions) {
  if (!ready()) return;
  const HelicopterPhysicSettings& s = *settings_;
  const float step = time().fixedDeltaTime;
  const float mass = Model->mass;
  // By default each axis moves one step back towards 0; a movement code below replaces that step
  // rather than adding to it.
  eng::Vec2 centre(Recentre(hMove.x, step), Recentre(hMove.y, step));
  // Searched before the loop so that slow mode applies to movement codes wherever SlowTransform
  // stands in the list.
  isSlowTransform = std::find(actions.begin(), actions.end(), ActionCode::SlowTransform) != actions.end();
  for (const ActionCode code : actions) {
    switch (code) {
      case ActionCode::SpeedUpPressed:
        // Scaled by the engine value, so a stopped engine cannot change the height setting.
        currentHeightForce = std::min(currentHeightForce + s.HeightForceUpStep * EngineValue(), s.MaxHeigthUpForce);
        break;
      case ActionCode::SpeedDownPressed:
        currentHeightForce = std::max(currentHeightForce - s.HeightForceDownStep * EngineValue(), 0.0f);
        break;
      case ActionCode::ForwardPressed:
      case ActionCode::BackPressed: {
        // On the ground the stick is ignored, yet the control value still returns to centre.
        if (isOnGround) break;
        const float sign = code == ActionCode::ForwardPressed ? 1.0f : -1.0f;
        // Slow mode also pushes backwards, because the sign is applied outside the max;
        // ApplyMovement only thrusts forwards.
        if (isSlowTransform) Model->AddRelativeForce({0, 0, sign * std::max(0.0f, s.SlowFBForce * mass * EngineValue())});
        centre.y = sign * step;
        break;
      }
      case ActionCode::LeftPressed:
      case ActionCode::RightPressed: {
        if (isOnGround) break;
        const float sign = code == ActionCode::RightPressed ? 1.0f : -1.0f;
        if (isSlowTransform) Model->AddRelativeForce({sign * s.SlowLRForce * EngineValue() * mass, 0, 0});
        centre.x = sign * step;
        break;
      }
      case ActionCode::TurnLeftPressed:
      case ActionCode::TurnRightPressed: {
        if (isOnGround) break;
        const float sign = code == ActionCode::TurnRightPressed ? 1.0f : -1.0f;
        Model->AddRelativeTorque({0, sign * 5 * s.RotateForceSensitivity * mass, 0});
        break;
      }
      case ActionCode::EngineUpSpeedPressed: SetEngineForce(engineForce + s.EngineUpStep); break;
      case ActionCode::EngineDownSpeedPressed: SetEngineForce(std::max(engineForce - s.EngineDownStep, 0.0f)); break;
      default: break;  // GunTurmPressed and the codes above 10 are the weapons'
    }
  }
  const float limitX = isSlowTransform ? s.SlowLRAngleSensitive : 1.0f;
  const float limitY = isSlowTransform ? s.SlowFBAngleSensitive : 1.0f;
  // Entering slow mode cuts a larger control value to the smaller limit at once.
  hMove.x = Clamp(hMove.x + centre.x, -limitX, limitX);
  hMove.y = Clamp(hMove.y + centre.y, -limitY, limitY);
}

void HelicopterPhysicsModel::ProcessingPhysics() {
  if (!ready()) return;
  ApplyLift();
  // In slow mode the pushes were already added with the action codes, so thrust and turning are
  // skipped and hTurn keeps its last value.
  if (!isSlowTransform) ApplyMovement();
  ApplyTilt();
}

void HelicopterPhysicsModel::ProbeGround() {
  const eng::Transform& craft = Model->transform();
  // The ray follows the craft's own down axis, so a tilted craft measures a slanted distance. Its
  // own body is ignored, or the ray could hit it first.
  const auto found = world().system<eng::PhysicsWorld>().Raycast(
      eng::RayQuery{.origin = craft.position(),
                    .direction = -craft.up(),
                    .maxDistance = kGroundProbeLength,
                    .layerMask = settings_->GroundLayerMask,
                    .triggers = eng::QueryTriggerInteraction::Ignore,
                    .ignore = eng::QueryIgnore(*Model)});
  if (!found) return;  // nothing below: the last hit stands
  distanceToGround = found->distance;
  pointToGround = found->point;
  isOnGround = found->distance < kOnGroundDistance;
}

void HelicopterPhysicsModel::ApplyLift() {
  ProbeGround();
  const float mass = Model->mass;
  const float lift = Lift(currentHeightForce, Model->transform().position().y);
  // Per kilogram, a lift of 70 at engine value 0.5 leaves 35 - 9.8 = 25.2 upwards. At full engine
  // value the forces balance 9.8 below the setting when level.
  Model->AddRelativeForce({0, lift * mass * EngineValue() - kGravity * mass, 0});
}

void HelicopterPhysicsModel::ApplyMovement() {
  const HelicopterPhysicSettings& s = *settings_;
  const float step = time().fixedDeltaTime;
  const float mass = Model->mass;
  // Turning gets weaker as the craft flies forward.
  const float turnFactor = Lerp(s.TurnForceSensitivity, s.TurnForceSensitivity - std::fabs(hMove.y), std::max(0.0f, hMove.y));
  // With a sensitivity of 1.5 and hMove.y at 0.5, turnFactor is 1.25; pulling back leaves it at
  // 1.5.
  hTurn = Lerp(hTurn, hMove.x * s.TurnForce * turnFactor, step * s.TurnForce);
  Model->AddRelativeTorque({0, hTurn * mass, 0});
  // Pulling back gives no reverse thrust.
  Model->AddRelativeForce({0, 0, std::max(0.0f, hMove.y * s.ForwardForce * EngineValue() * mass)});
}

void HelicopterPhysicsModel::ApplyTilt() {
  const HelicopterPhysicSettings& s = *settings_;
  const float step = time().fixedDeltaTime;
  // Each step closes only a fraction of the gap, 2% at a step of 0.02, so the tilt trails the
  // stick.
  hTilt.x = Lerp(hTilt.x, hMove.x * s.LRTiltAngle, step);
  hTilt.y = Lerp(hTilt.y, hMove.y * s.FBTiltAngle, step);
  eng::Transform& craft = Model->transform();
  // Yaw is read back and kept because torque drives it; only pitch and roll are overwritten.
  const float yaw = craft.localEulerAngles().y;
  craft.SetLocalEulerAngles({hTilt.y, yaw, -hTilt.x});
}

}  // namespace game
