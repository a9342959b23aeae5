#pragma once
// The flight model of the flying hero. Action codes change an engine force, a height setting
// (the world height the lift pulls the craft towards) and a two-axis control value; each physics
// step turns them into lift, thrust, yaw torque and a tilt of the rigid body, all along the craft's
// own axes. Without helicopter settings the model says "No compatible type" and does nothing.

#include "engine/math/Math.h"
#include "game/hero/PlayerPhysicsModel.h"

namespace game {

class HelicopterPhysicsModel : public PlayerPhysicsModel {
 public:
  static constexpr float kGroundProbeLength = 300;  // metres, straight down the craft
  static constexpr float kOnGroundDistance = 2;     // closer than this counts as on the ground
  static constexpr float kGravity = 9.8f;           // what the lift has to carry, per kilogram

  float engineForce = 0;
  float distanceToGround = 0;
  eng::Vec3 pointToGround{0.0f};
  float currentHeightForce = 0;
  eng::Vec2 hMove{0.0f};  // control value: x left/right, y forward/back, normally -1..1
  eng::Vec2 hTilt{0.0f};  // smoothed tilt: x roll, y pitch, degrees
  float hTurn = 0;        // smoothed yaw torque factor
  bool isOnGround = false;
  bool isSlowTransform = false;

  // The settings as helicopter settings; null (and "No compatible type") when they are not.
  const HelicopterPhysicSettings* settings() const;

  float EngineForce() const { return engineForce; }
  // Writes above the settings' maximum store the maximum.
  void SetEngineForce(float value);
  float EngineValue() const;
  float DistanceToGround() const { return distanceToGround; }
  const eng::Vec3& PointToGround() const { return pointToGround; }
  float CurrentHeightForce() const { return currentHeightForce; }

  void InitializeModel(eng::Transform& player) override;
  void ApplyPhysicActions(const ActionList& actions) override;
  void ProcessingPhysics() override;

  // The lift towards the height setting at world height `height`: setting − height between 0 and
  // the setting, the setting below 0, and 0 at or above it (also for a setting of 0).
  static float Lift(float heightSetting, float height);

 private:
  void ProbeGround();
  void ApplyLift();
  void ApplyMovement();
  void ApplyTilt();
  bool ready() const { return Model && settings_ != nullptr; }

  const HelicopterPhysicSettings* settings_ = nullptr;  // read once at set-up
};

}  // namespace game
