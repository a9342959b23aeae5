#pragma once
// Turns the devices into the action codes of one physics step. The base reports nothing; the
// helicopter model reads the keyboard-and-mouse or the on-screen controls' axes.

#include "engine/core/Component.h"
#include "game/shared/ActionCode.h"

namespace game {

class InputModel : public eng::Component {
 public:
  InputModelType inputModelType = InputModelType::Keyboard;

  virtual void SetModelType(InputModelType type) { inputModelType = type; }
  virtual InputModelType GetModelType() const { return inputModelType; }
  // Replaces the contents of `list` with this step's codes (the caller keeps one list, so a
  // steady game allocates nothing per step).
  virtual void ProcessingInput(ActionList& list) { list.clear(); }
};

}  // namespace game
