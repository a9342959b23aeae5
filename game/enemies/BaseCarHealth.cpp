#include "game/enemies/BaseCarHealth.h"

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

void BaseCarHealth::Awake() { ReportEnemies(); }

void BaseCarHealth::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.gameObject) return;
  eng::GameObject& other = *collision.gameObject;
  if (other.tag != tags::PlayerBullet && other.tag != tags::PlayerRocket) return;
  health -= 10;
  WriteBar(healthSlider, health);
  const bool destroyedNow = ReadBar(healthSlider, health) <= 0 && !carHealth;
  if (!carHealth) combat::ReportEnemyHit(transform().position(), destroyedNow);
  if (!destroyedNow) return;
  carHealth = true;
  eng::Log::Info("Car Health 0");
  other.tag = tags::Untagged;
  gameObject().tag = tags::Untagged;
  minimap::RemoveMarker(gameObject());
  if (explosive) weapons::Spawn(explosive, transform().position(), eng::math::kIdentity);
  world().Destroy(gameObject(), 1);
  Session().TaskComplete();
}

}  // namespace game
