#pragma once
// Tuning of a player's physics model, on its own component so that one model can be given
// different settings. HelicopterPhysicSettings is what the flight model reads.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"

namespace game {

class PhysicSettings : public eng::Component {
 public:
  std::string Id;
};

class HelicopterPhysicSettings : public PhysicSettings {
 public:
  float TurnForce = 3;                  // yaw strength and yaw response rate
  float ForwardForce = 15;              // forward thrust per unit of forward control (× mass)
  float TurnForceSensitivity = 1.5f;    // yaw sensitivity
  float RotateForceSensitivity = 1.3f;  // torque of the turn codes (× 5 × mass)
  float FBTiltAngle = 20;               // pitch at full forward/back control, degrees
  float LRTiltAngle = 30;               // roll at full left/right control, degrees
  float MaxHeigthUpForce = 100;         // upper limit of the height setting
  float EngineForceMax = 60;            // upper limit of the engine force
  float HeightForceUpStep = 0.2f;       // height setting step up, per step at engine value 1
  float HeightForceDownStep = 0.22f;    // height setting step down
  float EngineUpStep = 0.2f;            // engine force step up
  float EngineDownStep = 0.5f;          // engine force step down
  float SlowFBAngleSensitive = 0.1f;    // forward/back control limit in slow mode
  float SlowLRAngleSensitive = 0.1f;    // left/right control limit in slow mode
  float SlowFBForce = 8;                // forward/back force in slow mode (× mass × engine value)
  float SlowLRForce = 3;                // left/right force in slow mode
  uint32_t GroundLayerMask = eng::LayerMask::Bit(eng::layers::kDefault);  // what counts as ground
};

}  // namespace game
