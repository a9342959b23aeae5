#include "game/enemies/RoboHealth.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/services/Log.h"
#include "game/enemies/EnemyReport.h"
#include "game/enemies/TagHealthBar.h"
#include "game/shared/CombatEvents.h"
#include "game/shared/MinimapMarkers.h"
#include "game/shared/Session.h"
#include "game/shared/Tags.h"
#include "game/weapons/Spawning.h"

namespace game {

void RoboHealth::Awake() { ReportEnemies(); }

bool RoboHealth::Hit(float amount, bool mirror) {
  WriteBar(healthBar, ReadBar(healthBar, health) - amount);
  // Without a bar `health` is the store itself and always goes down.
  if (mirror || !healthBar) health = ReadBar(healthBar, health - amount);
  return ReadBar(healthBar, health) <= 0;
}

void RoboHealth::Explode() {
  destroyed_ = true;
  eng::Log::Info("Robot destroyed: " + gameObject().name);
  if (explosive) weapons::Spawn(explosive, transform().position(), eng::math::kIdentity);
}

void RoboHealth::OnCollisionEnter(const eng::Collision& collision) {
  if (destroyed_ || !collision.gameObject) return;
  eng::GameObject& other = *collision.gameObject;
  const bool enemy = gameObject().tag == tags::Enemy;
  if (other.tag == tags::PlayerBullet && enemy) {
    const bool killed = Hit(10, true);
    combat::ReportEnemyHit(transform().position(), killed);
    if (!killed) return;
    other.tag = tags::Untagged;
    gameObject().tag = tags::Untagged;
    minimap::RemoveMarker(gameObject());
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger("Dead");
    Explode();
    Session().TaskComplete();
    return;
  }
  if (other.tag == tags::PlayerRocket) {
    const bool killed = Hit(20, false);  // the bar alone: `health` keeps the last bullet's reading
    if (enemy) combat::ReportEnemyHit(transform().position(), killed);
    if (!killed) return;
    other.tag = tags::Untagged;
    minimap::RemoveMarker(gameObject());
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger("Dead");
    Explode();
    Session().TaskComplete();
    return;
  }
  if (other.tag == tags::EnemyBullet && !enemy && Hit(10, true)) {
    Explode();
    Session().GameLoose(LossReason::Destroyed);
  }
}

}  // namespace game
