#pragma once
// Once per physics step, asks its input model for the step's action codes and hands the list to
// every receiver in AcionPressed (even an empty list). The first controller created is `runtime`,
// the one players register with. `isMobile` picks the scheme; ChangeCotroller toggles it (the
// target of an on-screen button).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hero/InputModel.h"
#include "game/shared/ActionCode.h"
#include "game/shared/CallbackList.h"

namespace game {

class InputController : public eng::Component {
 public:
  // The controller players register with, or null.
  static InputController* runtime();

  eng::Ref<game::InputModel> InputModel;       // the model it polls (set in the scene)
  bool isMobile = false;                        // true selects the mobile scheme
  CallbackList<const ActionList&> AcionPressed;  // receivers of each step's codes

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  void ChangeControllers(bool isSetMobile);
  void ChangeCotroller() { ChangeControllers(!isMobile); }

 private:
  ActionList actions_;  // reused every step
  bool reportedNoModel_ = false;
};

}  // namespace game
