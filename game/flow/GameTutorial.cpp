/*
 * Steps through the tutorial messages. Start shows the first; the ShowInstruction call with the
 * awaited number hides it and starts a coroutine that, three seconds later, shows the next one or,
 * after the last, reports the task done to GameManager. nextMsg and x together decide which call
 * is accepted.
 */
#include "game/flow/GameTutorial.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/flow/GameManager.h"

namespace game {

GameTutorial::GameTutorial() { OnMessage("ShowInstruction", &GameTutorial::ShowInstruction); }

void GameTutorial::Start() {
  SetPanelActive(true);
  SetInstructionActive(0, true);
  nextMsg = true;
  x = x + 1;
}

void GameTutorial::ShowInstruction(int count) {
  // nextMsg is false during the wait between messages, so a repeated event is dropped.
  if (!nextMsg || x != count) return;
  x = count + 1;
  world().time().timeScale = 1;
  SetPanelActive(false);
  SetInstructionActive(count - 1, false);
  nextMsg = false;
  StartCoroutine(NextInstruction(count));
}

eng::Routine GameTutorial::NextInstruction(int count) {
  co_await eng::WaitForSeconds(3);
  // The 1-based count is also the next message's index: of 3 messages, count 2 shows
  // Instruction[2] and count 3 ends.
  if (count == static_cast<int>(Instruction.size())) {
    GameManager::Instance().TaskComplete();
    co_return;
  }
  SetPanelActive(true);
  SetInstructionActive(count, true);
  nextMsg = true;
}

void GameTutorial::SetInstructionActive(int index, bool active) {
  if (index < 0 || index >= static_cast<int>(Instruction.size())) {
    eng::Log::Error("GameTutorial: there is no instruction " + std::to_string(index + 1) + " (the scene gives " +
                    std::to_string(Instruction.size()) + ")");
    return;
  }
  if (eng::GameObject* message = Instruction[static_cast<size_t>(index)].get()) message->SetActive(active);
}

void GameTutorial::SetPanelActive(bool active) {
  if (eng::GameObject* panel = MsgPanel.get()) panel->SetActive(active);
}

}  // namespace game
