#pragma once
// Grants the coins of a signed day: a listener of the sign-in panel's event, bound in the scene.
// Today's sign-in and a make-up day give the same; the coins go into the progress record, which
// is saved at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/signin/SignViewInfo.h"

namespace game {

class SignInReward : public eng::Component {
 public:
  std::vector<int> DayCoins;     // coins for day 1..7, index = day - 1; a missing day gives none
  eng::Ref<SignViewInfo> Panel;  // its items show what each day gives; none: they show nothing

  // Writes each day's coins on its item's reward label, which every day shows, today or not. The
  // panel builds its items when it starts, so it must start first (on the same object, added
  // before this component).
  void Start() override;
  void Grant(int day, bool isNow);
};

}  // namespace game
