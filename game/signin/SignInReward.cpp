#include "game/signin/SignInReward.h"

#include <string>

#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "game/flow/Nimbo_SaveLoad.h"
#include "game/flow/SaveData.h"
#include "game/flow/StartupStep.h"

namespace game {

void SignInReward::Start() {
  SignViewInfo* panel = Panel.get();
  if (!panel) return;
  for (int day = 1; day <= static_cast<int>(DayCoins.size()); ++day) {
    SignInItem* item = panel->ItemOfDay(day);
    if (eng::Text* label = item ? item->ItemRewardText.get() : nullptr) {
      std::string reward = std::to_string(DayCoins[day - 1]);
      reward.insert(reward.begin(), '+');
      label->text = reward.append(" 金币");
    }
  }
}

void SignInReward::Grant(int day, bool isNow) {
  // Days count from 1, so day 1 reads DayCoins[0]. A day outside the list counts as 0 coins and
  // leaves the balance alone.
  const bool known = day >= 1 && day <= static_cast<int>(DayCoins.size());
  const int coins = known ? DayCoins[day - 1] : 0;
  if (coins <= 0) {
    eng::Log::Warning("SignInReward: no coins are set for day " + std::to_string(day));
    return;
  }
  StartupStep::Run();  // the progress record exists even if this scene started without it
  // Added before the save so that the stored progress includes these coins.
  SaveData::Instance->Coins += coins;
  Nimbo_SaveLoad::SaveProgress();
  eng::Log::Info("Sign-in reward: day " + std::to_string(day) + (isNow ? "" : " (made up)") + ", " +
                 std::to_string(coins) + " coins; balance " + std::to_string(SaveData::Instance->Coins));
}

}  // namespace game
