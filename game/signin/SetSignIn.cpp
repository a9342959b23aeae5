/*
 * Writes one log line per sign-in, worded by whether isNow is set.
 */
#include "game/signin/SetSignIn.h"

#include <string>

#include "engine/services/Log.h"

namespace game {

void SetSignIn::onShow(int day, bool isNow) {
  eng::Log::Info("第 " + std::to_string(day) + " 天" + (isNow ? "签到" : "补签") + "成功");
}

}  // namespace game
