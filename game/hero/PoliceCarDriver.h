#pragma once
// Drives the police car by the same virtual axes the eagle flies by: "Vertical" is the throttle
// (pulled back it brakes while the car rolls forward, then reverses), "Horizontal" steers, and
// "Slow" holds the brakes. Only while the car's object is active (the hero switch shows it).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheeledVehicle.h"

namespace game {

class PoliceCarDriver : public eng::Component {
 public:
  eng::Ref<eng::WheeledVehicle> Vehicle;  // found on the object when unset
  float ReverseBelowSpeed = 1;            // m/s: pulling back brakes above it, reverses below

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
