#pragma once
// A sample listener of the sign-in event: writes which day was signed and how.

#include "engine/core/Component.h"

namespace game {

class SetSignIn : public eng::Component {
 public:
  // Logs "第 n 天签到成功" for today's sign-in, "第 n 天补签成功" for a make-up day.
  void onShow(int day, bool isNow);
};

}  // namespace game
