#pragma once
// A float in its default text form, as the game's log lines and HUD texts show it: the shortest
// text that reads back as the same value (150, 37.5, 0.1).

#include <charconv>
#include <string>

namespace game {

inline std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace game
