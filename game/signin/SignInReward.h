#pragma once
// Grants the coins of a signed day: a listener of the sign-in panel's event, bound in the scene.
// Today's sign-in and a make-up day give the same; the coins go into the progress record, which
// is saved at once.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class SignInReward : public eng::Component {
 public:
  std::vector<int> DayCoins;  // coins for day 1..7, index = day - 1; a missing day gives none

  void Grant(int day, bool isNow);
};

}  // namespace game
