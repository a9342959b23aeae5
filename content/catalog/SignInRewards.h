#pragma once
// What the seven days of a sign-in cycle give, and how each day looks on the panel.

#include <array>

#include "engine/render/Color.h"

namespace content::catalog {

struct SignInDayRow {
  int coins = 0;         // added to the balance when the day is signed (today or made up)
  eng::Color color{};    // of the day's background
};

// Day 1 first; the seventh day is the big one.
inline constexpr std::array<SignInDayRow, 7> kSignInDays{{
    {.coins = 20, .color = {0.16f, 0.36f, 0.7f, 1}},
    {.coins = 30, .color = {0.16f, 0.36f, 0.7f, 1}},
    {.coins = 40, .color = {0.16f, 0.36f, 0.7f, 1}},
    {.coins = 50, .color = {0.2f, 0.42f, 0.76f, 1}},
    {.coins = 60, .color = {0.2f, 0.42f, 0.76f, 1}},
    {.coins = 80, .color = {0.24f, 0.48f, 0.82f, 1}},
    {.coins = 200, .color = {0.55f, 0.32f, 0.72f, 1}},
}};

}  // namespace content::catalog
