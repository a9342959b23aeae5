/*
 * Steps through a list of timed actions and passes each to the matching call of the automation
 * target. Play sets the list and target; until then BeginFrame does nothing. next_ marks the first
 * action not yet applied, and finished() reads it too.
 */
#include "app/ScriptRunner.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace app {

namespace {
// Frame times are binary fractions: 60 frames of 1/60 s must count as having reached t = 1.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

void ScriptRunner::Play(std::vector<ScriptAction> actions, AutomationTarget& target) {
  actions_ = std::move(actions);
  next_ = 0;
  target_ = &target;
}

void ScriptRunner::BeginFrame(eng::World& world) {
  const double now = world.time().realtimeSinceStartup;
  // Stops at the first action not yet due, so times should ascend: with t = 2 listed before t = 1,
  // both wait until 2 s. After a long frame, several actions run at once.
  while (target_ && next_ < actions_.size() && actions_[next_].t <= now + kTimeTolerance) {
    Apply(actions_[next_++]);
  }
}

void ScriptRunner::Apply(const ScriptAction& action) {
  switch (action.kind) {
    case ScriptActionKind::Click: target_->Click(action.name); break;
    case ScriptActionKind::Key: target_->SetKey(action.name, action.down); break;
    case ScriptActionKind::Axis: target_->SetAxis(action.name, action.value); break;
    case ScriptActionKind::Button: target_->SetButton(action.name, action.down); break;
    case ScriptActionKind::Mouse: target_->SetMouseButton(action.mouseButton, action.down); break;
    case ScriptActionKind::Pointer: target_->SetPointer(action.x, action.y); break;
    case ScriptActionKind::Send: target_->Send(action.name, action.message, action.argument); break;
    case ScriptActionKind::Quit: target_->Quit(); break;
  }
}

}  // namespace app
