#pragma once
// Base of the droid behaviours. A behaviour sits on the brain object or on a sibling of it and
// reaches the brain, the hero and the body's motor and weapon through it. Each runs its step once
// per frame while enabled.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AI;
class AISight;
class IMovementMotor;
class IWeapon;

class AIBehaviour : public eng::Component {
 public:
  // The first brain under the parent of this object, found on first use.
  AI* ai();
  eng::Transform* player();
  eng::Transform* character();
  IMovementMotor* motor();
  IWeapon* weapon();
  AISight* sight();

 private:
  eng::Ref<AI> _ai;
};

}  // namespace game
