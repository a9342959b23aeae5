/*
 * Settings assigned beforehand win over those on the model's own object, whereas the body is
 * looked up on the player and replaces any earlier Model.
 */
#include "game/hero/PlayerPhysicsModel.h"

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

namespace game {

void PlayerPhysicsModel::InitializeModel(eng::Transform& player) {
  if (!PhysicSettings) PhysicSettings = gameObject().GetComponent<game::PhysicSettings>();
  Model = player.gameObject().GetComponent<eng::Rigidbody>();
  if (!Model) eng::Log::Error("PlayerPhysicsModel: the player " + player.gameObject().name + " has no Rigidbody; it cannot move");
}

}  // namespace game
