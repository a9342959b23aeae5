#pragma once
// Plays an automation script inside the frame: at the start of each frame (before input devices
// and game code), every action whose time has been reached by the real clock is applied, in file
// order. Real time is the world's unscaled clock, so pausing the game does not pause the script.

#include <cstddef>
#include <vector>

#include "app/AutomationTarget.h"
#include "app/ScriptAction.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"

namespace app {

class ScriptRunner : public eng::WorldSystem {
 public:
  explicit ScriptRunner(eng::World&) {}

  // Runs before every other system, so that a key pressed by the script is seen this frame.
  int order() const override { return eng::system_order::kAutomation; }

  // `target` must outlive the runner's use (the program owns both for the whole run).
  void Play(std::vector<ScriptAction> actions, AutomationTarget& target);
  void BeginFrame(eng::World& world) override;

  bool finished() const { return next_ >= actions_.size(); }

 private:
  void Apply(const ScriptAction& action);

  std::vector<ScriptAction> actions_;
  size_t next_ = 0;
  AutomationTarget* target_ = nullptr;
};

}  // namespace app
