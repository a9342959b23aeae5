#pragma once
// A vehicle player: registers with the input controller before its first frame and hands each
// physics step's action codes to its physics model; runs the model once per physics step. Its
// physics model is a template until then (PhysicsModelTemplate), and the player's own copy, a
// child of the player, after. Destroying the player tells OnDestroyAction first (the vehicle
// game controller lets go of it), then leaves the input controller.
//
// While the player's object is inactive (the hero switch hides it) it takes no codes, so a
// hidden form neither steers nor fires.

#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "game/hero/AdventureBehaviour.h"
#include "game/hero/InputController.h"
#include "game/hero/PlayerPhysicsModel.h"

namespace game {

class PlayerController : public AdventureBehaviour {
 public:
  eng::Ref<game::InputController> InputController;  // given by the vehicle game controller, else runtime
  eng::TemplateRef PhysicsModelTemplate;             // copied for this player at initialisation
  eng::Ref<PlayerPhysicsModel> PhysicsModel;         // the player's own model

  void Start() override { Initialize(); }
  void FixedUpdate() override { Processing(); }

  virtual void Initialize();
  virtual void Processing();
  virtual void OnKeyPressed(const ActionList& actions);
  void OnDestroyObject() override;

 private:
  void Unregister();
  CallbackId registration_ = 0;
};

}  // namespace game
