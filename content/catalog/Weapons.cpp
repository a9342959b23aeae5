/*
 * Lists the hero's weapons with their projectiles, and the two enemy bodies used as objectives.
 * Each table is a static built once and shared read-only, so a change to a row affects every user
 * of it.
 */
#include "content/catalog/Weapons.h"

namespace content::catalog {

std::span<const WeaponRow> Weapons() {
  using game::weapons::WeaponType;
  // Keep the rows in WeaponType order, because the type doubles as the index. Ballistic rows leave
  // speed at 0 and rely on forceShoot for their launch. The pool should cover the projectiles
  // alive at once: Gun shots are over 0.2 s apart and live 2 s, so about 10 of its 24 are out.
  static const WeaponRow rows[] = {
      // name, type, fireRate, spread, numBullet, ammoMax, reload, seeker, forceShoot, mount, pitch,
      // flight, tag, speed, lifetime, damage, explosive, radius, size, colour, pool, sound, icon
      {"Gun", WeaponType::Standard, 0.1f, 0.5f, 1, 30, 1.5f, false, 0, {0.9f, -0.6f, 1.5f}, 0,
       Flight::Straight, "PlayerBullet", 120, 2, 10, false, 0, 0.35f, {1, 0.9f, 0.3f, 1}, 24, "shot", {1, 0.85f, 0.3f, 1}},
      {"Minigun", WeaponType::WeaponMinigun, 0.03f, 2, 1, 80, 2.5f, false, 0, {-0.9f, -0.6f, 1.5f}, 0,
       Flight::Straight, "PlayerBullet", 140, 1.5f, 6, false, 0, 0.25f, {1, 0.6f, 0.2f, 1}, 48, "shot", {1, 0.55f, 0.2f, 1}},
      {"Mortar", WeaponType::WeaponMortar, 0.5f, 1, 1, 6, 3, false, 900, {0, 0.6f, 1}, -12,
       Flight::Ballistic, "PlayerRocket", 0, 4, 40, true, 6, 0.7f, {0.3f, 0.3f, 0.3f, 1}, 8, "explosion", {0.6f, 0.6f, 0.6f, 1}},
      {"MiniRockets", WeaponType::WeaponMiniRocket, 0.15f, 1.5f, 2, 8, 2.5f, false, 0, {0, -0.5f, 1.5f}, 0,
       Flight::Rocket, "PlayerRocket", 4000, 3, 25, true, 4, 0.4f, {0.9f, 0.9f, 0.95f, 1}, 16, "shot", {0.4f, 0.8f, 1, 1}},
      {"Rockets", WeaponType::WeaponRocket, 0.6f, 0.5f, 1, 4, 4, true, 0, {0, -0.6f, 0.5f}, 0,
       Flight::Rocket, "PlayerRocket", 3000, 5, 50, true, 6, 0.6f, {1, 0.3f, 0.25f, 1}, 8, "shot", {1, 0.35f, 0.3f, 1}},
      {"Bombs", WeaponType::WeaponBomb, 0.8f, 0, 1, 3, 5, false, 50, {0, -1, 0}, 60,
       Flight::Ballistic, "PlayerRocket", 0, 5, 80, true, 10, 0.9f, {0.2f, 0.25f, 0.2f, 1}, 6, "explosion", {0.5f, 0.8f, 0.3f, 1}},
  };
  return rows;
}

const EnemyRow& EnemyRobot() {
  // Three bullets at 10 each, or two rockets at 20, use up the 30 points.
  static const EnemyRow robot{"EnemyRobot", 30, {2, 3, 2}, {0.75f, 0.12f, 0.1f, 1}};
  return robot;
}

const EnemyRow& EnemyCar() {
  // Every hit takes 10 whatever the weapon, so 60 points last six hits.
  static const EnemyRow car{"EnemyCar", 60, {2.4f, 2.2f, 4.4f}, {0.85f, 0.4f, 0.1f, 1}};
  return car;
}

}  // namespace content::catalog
