/*
 * Pushes its body along the current forward axis; without a body it does nothing.
 */
#include "game/weapons/bullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void bullet::Update() {
  if (auto* body = gameObject().GetComponent<eng::Rigidbody>()) body->AddForce(transform().forward() * shootForce);
}

}  // namespace game
