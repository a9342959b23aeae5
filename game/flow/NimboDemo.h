#pragma once
// Lets scene controls, animation events and the automation script reach the session operations:
// each operation forwards to the same one of GameManager.Instance. Also answers the messages
// "TaskComplete", "GameLoose" (reason as a number or a text), "PauseTimer" and "ResumeTimer".

#include "engine/core/Component.h"

namespace game {

class NimboDemo : public eng::Component {
 public:
  NimboDemo();

  void TaskComplete();
  void GameLoose(int index);
  void PauseTimer();
  void ResumeTimer();
};

}  // namespace game
