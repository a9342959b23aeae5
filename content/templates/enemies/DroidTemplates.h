#pragma once
// The droids of the droid table, each with its debris ("<name>Debris"), its shots and their
// blasts; the turret and the grounded shooter. Droid sensor triggers (spotting and waking) lie on
// kDroidSensorLayer, which the projectiles of both sides fly through.

namespace eng {
class World;
}

namespace content::templates {

inline constexpr int kDroidSensorLayer = 9;

void RegisterDroidTemplates(eng::World& world);

}  // namespace content::templates
