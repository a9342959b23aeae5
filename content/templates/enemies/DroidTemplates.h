#pragma once
// The droids of the droid table, each with its debris ("<name>Debris"), its shots and their
// blasts; the turret and the grounded shooter. Droid sensor triggers (spotting and waking) lie on
// kDroidSensorLayer, which the projectiles of both sides fly through.

#include <memory>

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

}  // namespace content::templates
