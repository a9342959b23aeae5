#include "content/catalog/Weapons.h"

namespace content::catalog {

std::span<const WeaponRow> Weapons() {
  using game::weapons::WeaponType;
  static const WeaponRow rows[] = {
      {.name = "Gun",
       .fireRate = 0.1f, .spread = 0.5f, .ammoMax = 30, .reloadTime = 1.5f, .mount = {0.9f, -0.6f, 1.5f},
       .tag = "PlayerBullet", .speed = 120, .lifetime = 2, .damage = 10, .size = 0.35f, .color = {1, 0.9f, 0.3f, 1},
       .poolSize = 24,
       .shotSound = "shot", .iconColor = {1, 0.85f, 0.3f, 1}},
      {.name = "Minigun", .type = WeaponType::WeaponMinigun,
       .fireRate = 0.03f, .spread = 2, .ammoMax = 80, .reloadTime = 2.5f, .mount = {-0.9f, -0.6f, 1.5f},
       .tag = "PlayerBullet", .speed = 140, .lifetime = 1.5f, .damage = 6, .size = 0.25f, .color = {1, 0.6f, 0.2f, 1},
       .poolSize = 48,
       .shotSound = "shot", .iconColor = {1, 0.55f, 0.2f, 1}},
      {.name = "Mortar", .type = WeaponType::WeaponMortar,
       .fireRate = 0.5f, .spread = 1, .ammoMax = 6, .reloadTime = 3, .forceShoot = 900, .mount = {0, 0.6f, 1},
       .pitch = -12,
       .flight = Flight::Ballistic, .tag = "PlayerRocket", .lifetime = 4, .damage = 40, .explosive = true,
       .explosionRadius = 6, .size = 0.7f, .color = {0.3f, 0.3f, 0.3f, 1}, .poolSize = 8,
       .shotSound = "explosion", .iconColor = {0.6f, 0.6f, 0.6f, 1}},
      {.name = "MiniRockets", .type = WeaponType::WeaponMiniRocket,
       .fireRate = 0.15f, .spread = 1.5f, .numBullet = 2, .ammoMax = 8, .reloadTime = 2.5f, .mount = {0, -0.5f, 1.5f},
       .flight = Flight::Rocket, .tag = "PlayerRocket", .speed = 4000, .lifetime = 3, .damage = 25, .explosive = true,
       .explosionRadius = 4, .size = 0.4f, .color = {0.9f, 0.9f, 0.95f, 1}, .poolSize = 16,
       .shotSound = "shot", .iconColor = {0.4f, 0.8f, 1, 1}},
      {.name = "Rockets", .type = WeaponType::WeaponRocket,
       .fireRate = 0.6f, .spread = 0.5f, .ammoMax = 4, .reloadTime = 4, .seeker = true, .mount = {0, -0.6f, 0.5f},
       .flight = Flight::Rocket, .tag = "PlayerRocket", .speed = 3000, .lifetime = 5, .damage = 50, .explosive = true,
       .explosionRadius = 6, .size = 0.6f, .color = {1, 0.3f, 0.25f, 1}, .poolSize = 8,
       .shotSound = "shot", .iconColor = {1, 0.35f, 0.3f, 1}},
      {.name = "Bombs", .type = WeaponType::WeaponBomb,
       .fireRate = 0.8f, .ammoMax = 3, .reloadTime = 5, .forceShoot = 50, .mount = {0, -1, 0}, .pitch = 60,
       .flight = Flight::Ballistic, .tag = "PlayerRocket", .lifetime = 5, .damage = 80, .explosive = true,
       .explosionRadius = 10, .size = 0.9f, .color = {0.2f, 0.25f, 0.2f, 1}, .poolSize = 6,
       .shotSound = "explosion", .iconColor = {0.5f, 0.8f, 0.3f, 1}},
  };
  return rows;
}

const EnemyRow& EnemyRobot() {
  static const EnemyRow robot{.templateName = "EnemyRobot", .hitPoints = 30, .size = {2, 3, 2},
                              .color = {0.75f, 0.12f, 0.1f, 1}};
  return robot;
}

const EnemyRow& EnemyCar() {
  static const EnemyRow car{.templateName = "EnemyCar", .hitPoints = 60, .size = {2.4f, 2.2f, 4.4f},
                            .color = {0.85f, 0.4f, 0.1f, 1}};
  return car;
}

}  // namespace content::catalog
