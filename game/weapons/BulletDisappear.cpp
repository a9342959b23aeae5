/*
 * Compares the tag of whatever its object collides with; a contact that carries no game object is
 * ignored.
 */
#include "game/weapons/BulletDisappear.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/shared/Tags.h"

namespace game {

void BulletDisappear::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.gameObject && collision.gameObject->tag == tags::Enemy) gameObject().SetActive(false);
}

}  // namespace game
