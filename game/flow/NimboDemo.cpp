#include "game/flow/NimboDemo.h"

#include <charconv>
#include <string>

#include "engine/services/Log.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

// The reason of a "GameLoose" message: a number, or a text holding one (the automation script
// sends texts). Anything else is refused rather than read as reason 0.
bool ReasonFrom(const eng::MessageArg& arg, int& reason) {
  if (eng::detail::ConvertMessageArg(arg, reason)) return true;
  std::string text;
  if (!eng::detail::ConvertMessageArg(arg, text)) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), reason);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

NimboDemo::NimboDemo() {
  OnMessage("TaskComplete", &NimboDemo::TaskComplete);
  OnMessage("PauseTimer", &NimboDemo::PauseTimer);
  OnMessage("ResumeTimer", &NimboDemo::ResumeTimer);
  OnMessage("GameLoose", [this](const eng::MessageArg& arg) {
    int reason = 0;
    if (!ReasonFrom(arg, reason)) {
      eng::Log::Error("NimboDemo: GameLoose needs a reason number");
      return;
    }
    GameLoose(reason);
  });
}

void NimboDemo::TaskComplete() { GameManager::Instance().TaskComplete(); }
// A number outside the known reasons is passed on: the level controller says it has no such reason.
void NimboDemo::GameLoose(int index) { GameManager::Instance().GameLoose(static_cast<LossReason>(index)); }
void NimboDemo::PauseTimer() { GameManager::Instance().PauseTimer(); }
void NimboDemo::ResumeTimer() { GameManager::Instance().ResumeTimer(); }

}  // namespace game
