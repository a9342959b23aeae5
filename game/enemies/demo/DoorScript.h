#pragma once
// The door of the demonstration: opens on "Motion" (its animator's trigger "openDoor"); its
// opening clip calls StartDemonstration, which lets the actors move. Sits on the object "Door".

#include "engine/core/Component.h"

namespace game {

class DoorScript : public eng::Component {
 public:
  DoorScript();

  void Motion();
  void StartDemonstration();

  bool opening() const { return opening_; }

 private:
  bool opening_ = false;  // "Motion" has arrived at least once (the log line is written once)
};

}  // namespace game
