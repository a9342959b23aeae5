#pragma once
// The tutorial's message sequence: one instruction at a time, each dismissed by a scene event
// (ShowInstruction with the number of the message on show); after the last one the tutorial's
// objective is complete.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class GameTutorial : public eng::Component {
 public:
  // Set in the scene.
  std::vector<eng::Ref<eng::GameObject>> Instruction;  // one object per message
  eng::Ref<eng::GameObject> MsgPanel;

  bool nextMsg = false;  // a message is on show and waits for its ShowInstruction
  int x = 0;             // number (1-based) of the message awaited

  GameTutorial();

  void Start() override;
  // Dismisses message `count` if it is the one on show; ignored for any other number.
  void ShowInstruction(int count);

 private:
  eng::Routine NextInstruction(int count);
  // Shows or hides Instruction[index]; an index outside the list is logged, not fatal.
  void SetInstructionActive(int index, bool active);
  void SetPanelActive(bool active);
};

}  // namespace game
