#include "content/catalog/Robots.h"

namespace content::catalog {

const RobotHeroRow& RobotHero() {
  static const RobotHeroRow robot{.templateName = "Robot", .tag = "Player", .height = 1.8f, .width = 0.8f,
                                  .armour = {0.55f, 0.3f, 0.75f, 1}, .joints = {0.2f, 0.2f, 0.24f, 1},
                                  .visor = {0.3f, 0.95f, 0.9f, 1},
                                  .walkSpeedPerUnit = 0.5f, .turnPerAngularUnit = 0.4f, .walkRunAbove = 0.1f,
                                  .plantTurnBeyond = 150, .camPoint = {0, 1.6f, 0}, .weaponsAt = {0, 1.8f, 0},
                                  .crosshairRest = {0.5f, 0.72f}};
  return robot;
}

const MechRow& Mech() {
  // The climb-in carries the robot from the mount point (behind) up to the seat in 4.5 s; the
  // climb-out carries it back down in 2 s (Robot animator, RobotTemplates.cpp).
  static const MechRow mech{.templateName = "Mech", .shellTemplate = "MechShell", .bodySize = {2.6f, 1.8f, 2.4f},
                            .legLength = 2.2f,
                            .hull = {0.45f, 0.5f, 0.4f, 1}, .legs = {0.3f, 0.32f, 0.3f, 1},
                            .glass = {0.5f, 0.8f, 0.95f, 1}, .gun = {0.15f, 0.15f, 0.15f, 1},
                            .seat = {0, 2.7f, -0.2f}, .mountPoint = {0, 0, -2.2f}, .mountTriggerSize = {1.6f, 2.5f, 1.6f},
                            .muzzle = {1.0f, 1.7f, 2.4f},
                            .shellSpeed = 40, .shellDamage = 20, .shellLife = 3};
  return mech;
}

const TankRow& Tank() {
  static const TankRow tank{.templateName = "Tank", .hullSize = {2.6f, 1.1f, 4.2f},
                            .hull = {0.35f, 0.38f, 0.25f, 1}, .tracks = {0.1f, 0.1f, 0.1f, 1},
                            .turret = {0.3f, 0.33f, 0.22f, 1},
                            .speed = 3, .turnSpeed = 1, .health = 50, .turretRange = 60, .turretTurn = 20,
                            .gunFireRate = 1.6f, .shellSpeed = 34, .shellLifetime = 2.5f, .shellDamage = 16,
                            .shellBlastRadius = 2.5f};
  return tank;
}

}  // namespace content::catalog
