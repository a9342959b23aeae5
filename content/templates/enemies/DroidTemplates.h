#pragma once
// The droids of the droid table, each with its debris ("<name>Debris"), its shots and their
// blasts; the turret and the grounded shooter. Droid sensor triggers (spotting and waking) lie on
// kDroidSensorLayer, which the projectiles of both sides fly through.

#include <memory>

#include "engine/render/Color.h"

namespace eng {
class AnimatorController;
class World;
}

namespace content::templates {

inline constexpr int kDroidSensorLayer = 9;

void RegisterDroidTemplates(eng::World& world);

// A gun that a turret orders to fire: "Fire" starts a short shot clip whose event "FireShot" fires
// it once (game::TurretGun), so each order of the turret is one shot. Turrets and tanks share it.
std::shared_ptr<const eng::AnimatorController> TurretGunController();

// The burst of an enemy gun's shot: a puff of sparks and a blast that hurts what stands within its
// radius (other shots and droids' sensors are not hurt), gone after `lifetime`. Turrets and tanks
// register theirs with it.
struct EnemyBlast {
  int sparks = 20;
  eng::Color color{1, 0.45f, 0.1f, 1};
  float sparkSpeed = 4;
  float sparkLifetime = 0.4f;
  float sparkSize = 0.5f;
  float radius = 1;
  float damage = 0;
  float lifetime = 0.6f;
};
void RegisterEnemyBlast(eng::World& world, const char* name, const EnemyBlast& blast);

}  // namespace content::templates
