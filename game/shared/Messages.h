#pragma once
// Names of the messages sent by name to the components of a scene object (no receiver required).

#include <string_view>

namespace game::messages {

inline constexpr std::string_view ApplyDamage = "ApplyDamage";            // integer amount
inline constexpr std::string_view OnDead = "OnDead";
inline constexpr std::string_view OnComponentDamage = "OnComponentDamage";  // a DamageInfo
inline constexpr std::string_view OnComponentDeath = "OnComponentDeath";
inline constexpr std::string_view Motion = "Motion";

}  // namespace game::messages
