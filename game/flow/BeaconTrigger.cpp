/*
 * Reports the task as complete to the GameManager the first time a collider of the hero enters.
 */
#include "game/flow/BeaconTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Log.h"
#include "game/flow/GameManager.h"
#include "game/shared/Tags.h"

namespace game {

void BeaconTrigger::OnTriggerEnter(eng::Collider& other) {
  if (reached) return;
  const eng::Rigidbody* body = other.attachedRigidbody();
  const bool hero = other.gameObject().CompareTag(tags::Player) || (body && body->gameObject().CompareTag(tags::Player));
  if (!hero) return;
  // Set before TaskComplete is called, so another entry during or after that call returns at the
  // top.
  reached = true;
  eng::Log::Info("Beacon reached: " + gameObject().name);
  GameManager::Instance().TaskComplete();
}

}  // namespace game
