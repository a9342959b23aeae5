#pragma once
// The physics model of a vehicle player: the action model that takes each step's codes and moves
// the player's rigid body (Model) in ProcessingPhysics. This base does nothing with either.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/PhysicSettings.h"
#include "game/shared/ActionModel.h"

namespace game {

class PlayerPhysicsModel : public ActionModel {
 public:
  eng::Ref<game::PhysicSettings> PhysicSettings;  // found on the model's object when unset
  eng::Ref<eng::Rigidbody> Model;                 // the player's body, from InitializeModel

  // Takes the player's rigid body as Model.
  virtual void InitializeModel(eng::Transform& player);
  virtual void ProcessingPhysics() {}

  // The transform of Model (the player), or null without one.
  eng::Transform* modelTransform() const { return Model ? &Model->transform() : nullptr; }
};

}  // namespace game
