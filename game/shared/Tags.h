#pragma once
// The tags set on scene objects and templates. Parts react to these exact strings.

#include <string_view>

namespace game::tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view PlayerBullet = "PlayerBullet";
inline constexpr std::string_view PlayerRocket = "PlayerRocket";
inline constexpr std::string_view EnemyBullet = "EnemyBullet";
inline constexpr std::string_view Shell = "Shell";
inline constexpr std::string_view Ground = "Ground";
// Written on a dead robot, car, tank or spent projectile so that it stops counting.
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Destroyed = "Destroyed";
// The object of the level controller, found by GameManager.
inline constexpr std::string_view GameController = "GameController";

}  // namespace game::tags
