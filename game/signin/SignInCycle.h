#pragma once
// The stored form of a sign-in cycle and the checks that decide whether a stored cycle can be
// used. The value under "SignInArr" is a Serialization<SignInDate> as JSON without whitespace:
//   {"target":[{"dateVal":"2026-12-24","sign":true},{"dateVal":"2026-12-25","sign":false},...]}
// Stored text comes from a file the player can edit, so nothing here trusts it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/LocalClock.h"
#include "game/signin/SignInDate.h"

namespace game {

namespace signin_cycle {

inline constexpr int kDays = 7;

// The stored form of `cycle`.
std::string ToStoredText(const std::vector<SignInDate>& cycle);

struct Parsed {
  std::vector<SignInDate> days;  // empty when the text is empty or unusable
  std::string problem;           // why the text was unusable; empty when it was fine
};
// Reads the stored form. Empty text is no cycle (and no problem).
Parsed FromStoredText(std::string_view text);

// Why the cycle cannot be used today, or empty when it can: it must hold seven readable dates
// of consecutive days, and no day may be signed before its date could have come (a signed day
// more than one day after today: no clock the game ran under could have let it be signed).
// Unsigned future days are fine: that is what a cycle looks like, and a clock turned back only
// makes its days wait.
std::string ProblemWith(const std::vector<SignInDate>& cycle, const eng::CivilDate& today);

// Seven unsigned days from `first`.
std::vector<SignInDate> NewCycle(const eng::CivilDate& first);

// Whole days from midnight of `first` to `now`, truncated toward zero (-0.5 days counts as 0).
int WholeDaysSince(const eng::CivilDate& first, const eng::LocalDateTime& now);

}  // namespace signin_cycle

}  // namespace game
