#pragma once
// What the seven days of a sign-in cycle give, and how each day looks on the panel.

#include <array>

#include "engine/render/Color.h"

namespace content::catalog {

struct SignInDayRow {
  int coins;         // added to the balance when the day is signed (today or made up)
  eng::Color color;  // of the day's background
};

// Day 1 first; the seventh day is the big one.
inline constexpr std::array<SignInDayRow, 7> kSignInDays{{
    {20, {0.16f, 0.36f, 0.7f, 1}},
    {30, {0.16f, 0.36f, 0.7f, 1}},
    {40, {0.16f, 0.36f, 0.7f, 1}},
    {50, {0.2f, 0.42f, 0.76f, 1}},
    {60, {0.2f, 0.42f, 0.76f, 1}},
    {80, {0.24f, 0.48f, 0.82f, 1}},
    {200, {0.55f, 0.32f, 0.72f, 1}},
}};

}  // namespace content::catalog
