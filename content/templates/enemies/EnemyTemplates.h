#pragma once
// The enemies that count as objectives, built from their catalogue rows: "EnemyRobot" (RoboHealth,
// its bar's range the row's hit points) and "EnemyCar" (BaseCarHealth), both tagged "Enemy" and
// exploding into "Explosion"; and "WaterVolume", a trigger that drowns the hero.

namespace eng {
class World;
}

namespace content::templates {

void RegisterEnemyTemplates(eng::World& world);

}  // namespace content::templates
