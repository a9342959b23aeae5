/*
 * Gives behaviours their access to the droid through one cached brain reference. Each accessor
 * goes through ai() and returns null when a link is missing, so callers check just the final
 * result; player() takes one more step, through the sight.
 */
#include "game/enemies/AIBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/enemies/AI.h"
#include "game/enemies/AISight.h"

namespace game {

AI* AIBehaviour::ai() {
  if (!_ai) {
    eng::Transform* parent = transform().parent();
    const eng::GameObject& searchRoot = parent ? parent->gameObject() : gameObject();
    _ai = searchRoot.GetComponentInChildren<AI>(true);
    // A behaviour may run before the brain's Awake; without this call the motor, weapon and sight
    // would still be null.
    if (AI* brain = _ai.get()) brain->FindReferences();
  }
  return _ai.get();
}

eng::Transform* AIBehaviour::player() {
  AISight* eye = sight();
  return eye ? eye->player() : nullptr;
}

eng::Transform* AIBehaviour::character() {
  AI* brain = ai();
  return brain ? brain->character() : nullptr;
}

IMovementMotor* AIBehaviour::motor() {
  AI* brain = ai();
  return brain ? brain->motor() : nullptr;
}

IWeapon* AIBehaviour::weapon() {
  AI* brain = ai();
  return brain ? brain->weapon() : nullptr;
}

AISight* AIBehaviour::sight() {
  AI* brain = ai();
  return brain ? brain->sight() : nullptr;
}

}  // namespace game
