#pragma once
// Anything that takes the per-step list of input action codes (flight model, weapon controller).

#include "engine/core/Component.h"
#include "game/shared/ActionCode.h"

namespace game {

class ActionModel : public eng::Component {
 public:
  virtual void ApplyPhysicActions(const ActionList&) {}
};

}  // namespace game
