#include "game/enemies/PlayerHealth.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/enemies/TagHealthBar.h"
#include "game/shared/Session.h"
#include "game/shared/Tags.h"
#include "game/weapons/Spawning.h"

namespace game {

void PlayerHealth::OnTriggerEnter(eng::Collider& other) {
  health = ReadBar(healhtBar, health);  // other code may have moved the bar
  if (dead_ || other.gameObject().tag != tags::EnemyBullet) return;
  health -= 10;
  WriteBar(healhtBar, health);
  if (health > 0) return;
  dead_ = true;  // the level is lost once; the wreck takes no more hits
  world().Destroy(gameObject(), 2);
  if (explosive) weapons::Spawn(explosive, transform().position(), transform().rotation());
  Session().GameLoose(LossReason::Destroyed);
}

}  // namespace game
