#include "game/hero/InputController.h"

#include <nlohmann/json.hpp>

#include "engine/core/RunRef.h"
#include "engine/core/StateReport.h"
#include "engine/services/Log.h"

namespace game {
namespace {

// The first controller of the run: the one the snapshot reports.
eng::RunRef<InputController> first;

}  // namespace

InputController* InputController::runtime() { return first.get(); }

void InputController::Awake() {
  if (!first) {
    first = this;
    // The snapshot's "input": the scheme and the codes of the last physics step.
    eng::StateReport::Add("input", [] {
      const InputController* c = runtime();
      if (!c) return nlohmann::ordered_json();
      nlohmann::ordered_json codes = nlohmann::ordered_json::array();
      for (const ActionCode code : c->actions_) codes.push_back(static_cast<int>(code));
      return nlohmann::ordered_json{{"isMobile", c->isMobile}, {"receivers", c->AcionPressed.count()}, {"lastActions", codes}};
    });
  }
  actions_.reserve(16);  // more codes than one step can produce
  ChangeControllers(isMobile);
}

void InputController::OnDestroy() {
  first.ForgetIf(this);
}

void InputController::ChangeControllers(bool isSetMobile) {
  isMobile = isSetMobile;
  if (InputModel) InputModel->SetModelType(isSetMobile ? InputModelType::Mobile : InputModelType::Keyboard);
}

void InputController::FixedUpdate() {
  if (!InputModel) {
    if (!reportedNoModel_) eng::Log::Error("InputController: no InputModel is set; set one in the scene");
    reportedNoModel_ = true;
    return;
  }
  InputModel->ProcessingInput(actions_);
  if (!AcionPressed.empty()) AcionPressed.Invoke(actions_);
}

}  // namespace game
