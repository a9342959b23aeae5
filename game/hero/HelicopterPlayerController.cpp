#include "game/hero/HelicopterPlayerController.h"

#include "engine/core/GameObject.h"
#include "game/hero/FlightReadouts.h"

namespace game {

void HelicopterPlayerController::Initialize() {
  PlayerController::Initialize();
  if (PhysicsModel) PhysicsModel->InitializeModel(transform());
}

void HelicopterPlayerController::Processing() {
  PlayerController::Processing();
  Visualize();
}

void HelicopterPlayerController::OnKeyPressed(const ActionList& actions) {
  // An inactive hero drops the codes entirely, so neither flight nor weapons react.
  if (!gameObject().activeInHierarchy()) return;
  PlayerController::OnKeyPressed(actions);
  if (WeaponController) WeaponController->ApplyPhysicActions(actions);
  if (WeaponController1) WeaponController1->ApplyPhysicActions(actions);
}

void HelicopterPlayerController::Visualize() {
  const HelicopterPhysicsModel* model = flightModel();
  // Without a flight model of this kind the effects and readouts keep their last values.
  if (!model) return;
  const float engineForce = model->EngineForce();
  const float engineValue = model->EngineValue();
  // An engine force of 60 spins the main rotor at 2400 degrees per second and the tail one at
  // 1200.
  if (MainRotorController) MainRotorController->SetRotarSpeed(engineForce * 40);
  if (SubRotorController) SubRotorController->SetRotarSpeed(engineForce * 20);
  if (ExhaustController) ExhaustController->VisualizeExhaustAir(engineValue);
  if (HelicopterSound) HelicopterSound->ProgressAudio(engineValue);
  if (DustAirController) {
    DustAirController->ProgressEngineValue(engineValue);
    DustAirController->VisualizeDustGround(model->DistanceToGround(), model->PointToGround());
  }
  ShowReadouts(*model);
}

void HelicopterPlayerController::ShowReadouts(const HelicopterPhysicsModel& model) {
  const FlightReadoutDisplay* hud = FlightReadoutDisplay::runtime();
  if (!hud) return;  // no HUD: the visual step ends after the effects
  ShowFlightReadouts(hud->ReadoutViews(), {model.DistanceToGround(), model.EngineForce(), model.CurrentHeightForce(),
                                 transform().position().y});
}

}  // namespace game
