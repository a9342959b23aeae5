#pragma once
// The vehicle player: registers with the input controller and hands every physics step's action
// list to the action models on its object and below, in the order found (the flight model first,
// then the weapon controllers). It takes InputController::runtime when the vehicle game controller
// has given it none, and leaves the controller's list when its object is destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hero/InputController.h"

namespace game {
namespace weapons {
class ActionModel;
}

class PlayerController : public eng::Component {
 public:
  eng::Ref<game::InputController> InputController;

  void Start() override;
  void OnDestroy() override;
  void OnKeyPressed(const ActionList& actions);

 private:
  CallbackId registration_ = 0;
  std::vector<eng::Ref<weapons::ActionModel>> models_;  // found at start, so a step allocates nothing
};

}  // namespace game
