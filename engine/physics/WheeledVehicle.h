#pragma once
// A car on wheels: the rigid body on the same object is the chassis, held up by one suspension
// ray per wheel that finds the ground and pushes back like a spring and damper; driven wheels
// take the engine force, every wheel brakes, steered wheels turn. Controls are fractions set each
// physics step (SetControls); wheel meshes given as `visual` follow their wheel (turning, rolling,
// riding the suspension).
//
// Units are metres, seconds, newtons and degrees. Wheel connection points are in the chassis's own
// space (x right, y up, z forward), at the top of the suspension travel. While the object is
// inactive the vehicle is out of the simulation; it comes back with the body. Suspension rays pass
// through triggers and the chassis itself.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {

namespace physics {
struct VehicleState;
}

class WheeledVehicle : public Component {
 public:
  struct Wheel {
    Vec3 connection{0.0f};  // chassis space, metres
    float radius = 0.4f;
    bool steered = false;
    bool driven = false;
    Ref<GameObject> visual;  // the wheel's mesh object (a child of the chassis), may be empty
  };

  WheeledVehicle();
  ~WheeledVehicle() override;

  std::vector<Wheel> wheels;
  float suspensionRestLength = 0.3f;    // metres of travel at rest
  float suspensionStiffness = 20;       // per wheel, times the chassis mass share
  float dampingCompression = 4.4f;
  float dampingRelaxation = 2.3f;
  float frictionSlip = 2.5f;            // tyre grip: higher holds the road harder
  float rollInfluence = 0.1f;           // 0: cornering forces at the ground, 1: at the centre of mass
  float maxEngineForce = 4000;          // newtons at full throttle, shared by the driven wheels
  float maxBrakeForce = 100;            // per wheel at full brake
  float maxSteerAngle = 30;             // degrees at full lock

  // throttle and steer -1..1 (negative throttle drives backwards, positive steer turns right),
  // brake 0..1. Values outside are clamped; NaN counts as 0.
  void SetControls(float throttle, float steer, float brake);
  // Forward speed, metres per second (negative backwards); 0 outside the simulation.
  float forwardSpeed() const;
  // Wheels whose suspension ray found ground in the last step.
  int wheelsOnGround() const;
  float steerAngle() const { return steer_ * maxSteerAngle; }

  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  bool EnsureVehicle();
  void Release();
  void CountContacts();
  int wheelsOnGround_ = 0;
  std::unique_ptr<physics::VehicleState> state_;
  float throttle_ = 0, steer_ = 0, brake_ = 0;
  bool reportedNoBody_ = false;
};

}  // namespace eng
