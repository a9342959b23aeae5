/*
 * Each physics step maps three axes to one SetControls call, choosing between brake and reverse by
 * the car's current forward speed.
 */
#include "game/hero/PoliceCarDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"

namespace game {

void PoliceCarDriver::Start() {
  if (!Vehicle) Vehicle = gameObject().GetComponent<eng::WheeledVehicle>();
  if (!Vehicle) eng::Log::Warning("PoliceCarDriver on " + gameObject().name + ": no WheeledVehicle to drive");
}

void PoliceCarDriver::FixedUpdate() {
  eng::WheeledVehicle* car = Vehicle.get();
  if (!car) return;
  const eng::Input& input = eng::Input::Of(world());
  const float throttle = input.GetAxis("Vertical");
  const float steer = input.GetAxis("Horizontal");
  const bool handbrake = input.GetAxis("Slow") != 0;
  // Pulling back while rolling forward is braking; once nearly stopped it drives backwards.
  const bool braking = throttle < 0 && car->forwardSpeed() > ReverseBelowSpeed;
  // With the stick at -0.6, a car at 5 m/s gets throttle 0 and brake 0.6; at 0.5 m/s it gets
  // throttle -0.6 and no brake. The handbrake overrides either with full braking.
  car->SetControls(braking ? 0.0f : throttle, steer, handbrake ? 1.0f : (braking ? -throttle : 0.0f));
}

}  // namespace game
