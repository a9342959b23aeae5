#pragma once
// The finish point of a "reach the beacon" objective: a trigger volume that completes the
// objective once when the hero (anything tagged "Player", on the collider or its body) enters it.
// The level controller shows the finish point only while its objective is the current one, so
// the volume counts only then.

#include "engine/core/Component.h"

namespace game {

class BeaconTrigger : public eng::Component {
 public:
  bool reached = false;  // the objective was completed here

  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
