#pragma once
// The flying hero as a vehicle player: its flight model takes the step's codes first, then its
// two weapon controllers; each physics step the model moves the craft and the visual step shows
// the engine's state (rotors, exhaust, engine sound, dust, the HUD's flight readouts). Every
// effect and weapon reference is optional.

#include "engine/core/Ref.h"
#include "game/hero/DustAirController.h"
#include "game/hero/ExhaustController.h"
#include "game/hero/FlightReadouts.h"
#include "game/hero/HelicopterPhysicsModel.h"
#include "game/hero/HelicopterSoundController.h"
#include "game/hero/PlayerController.h"
#include "game/hero/RotorController.h"
#include "game/weapons/WeaponController.h"

namespace game {

class HelicopterPlayerController : public PlayerController {
 public:
  eng::Ref<game::DustAirController> DustAirController;
  eng::Ref<game::ExhaustController> ExhaustController;
  eng::Ref<HelicopterSoundController> HelicopterSound;
  eng::Ref<RotorController> MainRotorController;  // spins at engine force × 40 °/s
  eng::Ref<RotorController> SubRotorController;   // spins at engine force × 20 °/s
  eng::Ref<weapons::WeaponController> WeaponController;
  eng::Ref<weapons::WeaponController> WeaponController1;

  void Initialize() override;
  void Processing() override;
  void OnKeyPressed(const ActionList& actions) override;
  // The visual step, right after the flight model's physics step.
  void Visualize();

  // The flight model, or null when the player has none of that kind.
  HelicopterPhysicsModel* flightModel() const { return dynamic_cast<HelicopterPhysicsModel*>(PhysicsModel.get()); }

 private:
  void ShowReadouts(const HelicopterPhysicsModel& model);
};

}  // namespace game
