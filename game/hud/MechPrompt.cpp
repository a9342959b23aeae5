#include "game/hud/MechPrompt.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RunRef.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "game/hero/InputController.h"
#include "game/hero/LocomotionPlayer.h"
#include "game/hero/MechControll.h"

namespace game {
namespace {

eng::RunRef<MechPrompt> latest;

}  // namespace

MechPrompt::MechPrompt() {
  latest = this;
  eng::StateReport::Add("mechPrompt", [] {
    const MechPrompt* p = latest.get();
    return p && p->shown_ ? nlohmann::ordered_json(p->shown_) : nlohmann::ordered_json();
  });
}

void MechPrompt::OnDestroy() {
  if (latest.get() == this) {
    latest = nullptr;
    eng::StateReport::Remove("mechPrompt");
  }
}

void MechPrompt::Update() {
  if (!robot_ && time().time >= nextLook_) {
    robot_ = world().FindObjectOfType<LocomotionPlayer>();
    nextLook_ = time().time + 1;  // eagle levels have none: look again now and then
  }
  const LocomotionPlayer* robot = robot_.get();
  const InputController* scheme = InputController::runtime();
  const bool touch = scheme && scheme->isMobile;
  const char* text = nullptr;
  // Climbing out is offered once the robot sits at the controls, not while it climbs in.
  const eng::GameObject* mech = robot ? robot->currentMech.get() : nullptr;
  const MechControll* controls = mech ? mech->GetComponent<MechControll>() : nullptr;
  if (robot && robot->drivingMech) text = controls && controls->canControll ? (touch ? kClimbOutTouch : kClimbOut) : nullptr;
  else if (robot && robot->canMountMech) text = touch ? kClimbInTouch : kClimbIn;
  if (text == shown_) return;
  shown_ = text;
  if (eng::Text* prompt = Prompt.get()) {
    prompt->text = text ? text : "";
    prompt->gameObject().SetActive(text != nullptr);
  }
}

}  // namespace game
