#include "content/catalog/Robots.h"

namespace content::catalog {

const RobotHeroRow& RobotHero() {
  static const RobotHeroRow robot{"Robot", "Player", 1.8f, 0.8f,
                                  eng::Color(0.55f, 0.3f, 0.75f, 1), eng::Color(0.2f, 0.2f, 0.24f, 1), eng::Color(0.3f, 0.95f, 0.9f, 1),
                                  0.5f, 0.4f, 0.1f, 150, {0, 1.6f, 0}, {0, 1.8f, 0}};
  return robot;
}

const MechRow& Mech() {
  // The climb-in carries the robot from the mount point (behind) up to the seat in 4.5 s; the
  // climb-out carries it back down in 2 s (Robot animator, RobotTemplates.cpp).
  static const MechRow mech{"Mech", "MechShell", {2.6f, 1.8f, 2.4f}, 2.2f,
                            eng::Color(0.45f, 0.5f, 0.4f, 1), eng::Color(0.3f, 0.32f, 0.3f, 1), eng::Color(0.5f, 0.8f, 0.95f, 1),
                            eng::Color(0.15f, 0.15f, 0.15f, 1),
                            {0, 2.7f, -0.2f}, {0, 0, -2.2f}, {1.6f, 2.5f, 1.6f}, {1.0f, 1.7f, 2.4f},
                            40, 20, 3};
  return mech;
}

const TankRow& Tank() {
  static const TankRow tank{"Tank", {2.6f, 1.1f, 4.2f}, eng::Color(0.35f, 0.38f, 0.25f, 1), eng::Color(0.1f, 0.1f, 0.1f, 1),
                            eng::Color(0.3f, 0.33f, 0.22f, 1), 3, 1, 50, 60, 20};
  return tank;
}

}  // namespace content::catalog
